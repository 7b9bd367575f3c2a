#include "ui/controls/ButtonLongPress.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(ButtonLongPress);

void ButtonLongPress::Describe(Fields& fields) {
    fields("holdTime", holdTime);
}

void ButtonLongPress::OnPointerDown(const PointerEvent&) {
    CallAfter(holdTime, [this] { onLongPress(); });
}

} // namespace cinderline
