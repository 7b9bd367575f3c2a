/*
 * Shows a carriage's armor as a bar value and as one colour shared by the bar and the button.
 */
#include "ui/battle/UICarriage.h"

#include "engine/content/ComponentType.h"

#include <algorithm>

namespace cinderline {

CINDERLINE_COMPONENT(UICarriage);

void UICarriage::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Gradient", Gradient);
    fields.Required("Selection", Selection);
    fields.Required("Break", Break);
    fields.Required("ProgressBar", ProgressBar);
}

void UICarriage::SetArmor(int percent) {
    percent = std::clamp(percent, 0, UIProgressBar::Full);
    // The cast keeps the fraction: half of Full samples the gradient at 0.5, where integer
    // division would give 0.
    const Color color = Gradient.At(static_cast<float>(percent) / UIProgressBar::Full);
    // All states get the same colour, so the gauge looks the same when the button is not
    // interactable.
    Button->SetColors({color, color, color, color, color, Button->Colors().FadeDuration});
    ProgressBar->Bar1->GetNode().Require<Image>().Color = color;
    ProgressBar->SetValue(percent);
}

} // namespace cinderline
