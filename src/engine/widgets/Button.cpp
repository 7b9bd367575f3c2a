/*
 * Adds a pressed flash, given the fade duration, to the inherited submit handling.
 */
#include "engine/widgets/Button.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Button);

void Button::OnSubmit() {
    Selectable::OnSubmit();
    FlashPressed(FadeDuration());
}

} // namespace cinderline
