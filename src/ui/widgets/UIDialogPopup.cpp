/*
 * Registers the popup as a component; its behaviour is all inherited.
 */
#include "ui/widgets/UIDialogPopup.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDialogPopup);

} // namespace cinderline
