/*
 * Makes available a component that keeps the latest pointer position.
 */
#include "ui/controls/TapPoint.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(TapPoint);

} // namespace cinderline
