/*
 * Adds the battle look to a slot: a pressed mark, and a cooldown run as a routine that locks the
 * button, drains a bar, blinks and unlocks. Set stores the duration, CoolDown starts the routine
 * and ReInit aborts it.
 */
#include "ui/battle/UILevelAbility.h"

#include "data/records/AbilityData.h"
#include "engine/content/ComponentType.h"

namespace cinderline {
namespace {

constexpr int BlinkCount = 3;
constexpr float BlinkTime = 0.1f;
// Each blink is an off phase and an on phase, so 3 * 2 * 0.1 gives 0.6 seconds.
constexpr float BlinkingTime = BlinkCount * 2 * BlinkTime;

} // namespace

CINDERLINE_COMPONENT(UILevelAbility);

void UILevelAbility::Describe(Fields& fields) {
    UIAbility::Describe(fields);
    fields.Required("ProgressBar", ProgressBar);
    fields.Required("Press", Press);
    fields.Required("Blink", Blink);
}

void UILevelAbility::SetPressed(bool pressed) {
    UIAbility::SetPressed(pressed);
    Press->Visible = pressed;
}

void UILevelAbility::SetBlinked(bool blinked) {
    UIAbility::SetBlinked(blinked);
    Blink->Visible = blinked;
}

bool UILevelAbility::Set(const ItemPtr& item) {
    const bool isFilled = UIAbility::Set(item);
    _coolDownTime = isFilled ? item->DataAs<AbilityData>()->coolDown : 0;
    return isFilled;
}

void UILevelAbility::CoolDown() {
    // The lock doubles as the sign of a running cooldown, so a second routine cannot start over
    // the first.
    if (_coolDownTime > 0 && !Locked())
        _coolDown = StartRoutine(DoCoolDown());
}

Routine UILevelAbility::DoCoolDown() {
    SetLocked(true);
    Button->SetInteractable(false);

    // The blinking is part of the cooldown: 5 seconds give 4.4 of bar and 0.6 of blinks. At 0.6 or
    // less the bar loop is skipped, which also avoids dividing by zero, and the blinks still run
    // in full.
    const float barTime = _coolDownTime - BlinkingTime;
    ProgressBar->SetEnabled(true);
    for (float left = barTime; left > 0; left -= DeltaTime()) {
        ProgressBar->SetValue(static_cast<int>(left / barTime * UIProgressBar::Full));
        co_await NextFrame{};
    }
    ProgressBar->SetEnabled(false);

    // One clock for all the blinks: separate waits would each end late, and the delays would add up.
    for (float time = 0; time < BlinkingTime; time += DeltaTime()) {
        SetBlinked(static_cast<int>(time / BlinkTime) % 2 == 1);
        co_await NextFrame{};
    }
    // The last frame of the loop may have left the flash on.
    SetBlinked(false);

    Button->SetInteractable(true);
    SetLocked(false);
}

void UILevelAbility::ReInit() {
    // A stopped routine never reaches its own unlocking, so the base ReInit below does that
    // instead.
    _coolDown.Stop();
    UIAbility::ReInit();
    ProgressBar->SetValue(UIProgressBar::Full);
    ProgressBar->SetEnabled(false);
}

} // namespace cinderline
