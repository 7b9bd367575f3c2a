/*
 * Blocks its button for a set time after a click and shows the time left on a bar. The click
 * starts a routine, and SetCoolingDown switches flag, button and bar together so that they agree.
 */
#include "ui/widgets/UICooldownButton.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UICooldownButton);

void UICooldownButton::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("ProgressBar", ProgressBar);
}

void UICooldownButton::Create() {
    Button->OnClick.Add(this, &UICooldownButton::OnButton);
    ProgressBar->SetEnabled(false);
}

void UICooldownButton::Activated() {
    // Hiding ended the routine that would have freed the button.
    if (_coolingDown)
        SetCoolingDown(false);
}

void UICooldownButton::OnButton() {
    // With a time of 0 or less the button does not rest.
    if (_coolDownTime > 0)
        StartRoutine(DoCoolDown(_coolDownTime));
}

Routine UICooldownButton::DoCoolDown(float duration) {
    SetCoolingDown(true);
    for (float remaining = duration; remaining > 0; remaining -= DeltaTime()) {
        // With 2 of 5 seconds left the bar shows 40; fractions are cut off.
        ProgressBar->SetValue(static_cast<int>(remaining / duration * UIProgressBar::Full));
        co_await NextFrame{};
    }
    SetCoolingDown(false);
}

void UICooldownButton::SetCoolingDown(bool coolingDown) {
    _coolingDown = coolingDown;
    Button->SetInteractable(!coolingDown);
    ProgressBar->SetEnabled(coolingDown);
}

} // namespace cinderline
