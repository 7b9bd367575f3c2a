/*
 * Fades a black image in or out by changing its alpha by the frame time each frame. Both routines
 * start from the present alpha, so a fade from 0.4 to black takes 0.6 seconds.
 */
#include "ui/widgets/UIFade.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIFade);

void UIFade::Describe(Fields& fields) {
    fields.Required("black", black);
}

void UIFade::SetEnabled(bool value) {
    UIScreen::SetEnabled(value);
    black->Visible = value;
    black->Color.A = value ? 1 : 0;
}

Routine UIFade::FadeIn() {
    // Another component runs the fades, and may outlive this one.
    const Handle<Image> cover = black;
    if (cover->Color.A >= 1)
        co_return;
    cover->Visible = true;
    while ((cover->Color.A += cover->DeltaTime()) < 1)
        co_await NextFrame{};
    cover->Color.A = 1;
}

Routine UIFade::FadeOut() {
    const Handle<Image> cover = black;
    if (cover->Color.A == 0)
        co_return;
    cover->Visible = true;
    while ((cover->Color.A -= cover->DeltaTime()) > 0)
        co_await NextFrame{};
    // The last step can overshoot below 0, so the end value is set exactly; the early return above
    // compares with 0.
    cover->Color.A = 0;
    cover->Visible = false;
}

} // namespace cinderline
