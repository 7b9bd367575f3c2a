/*
 * Applies each selection state to two independent sets of targets: one image that swaps sprites,
 * and graphics that are tinted and scaled.
 */
#include "ui/controls/ButtonV2.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(ButtonV2);

void ButtonV2::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("spriteTarget", spriteTarget);
    fields("spriteStates", spriteStates);
    fields("colorTarget", colorTarget);
    fields("colorTargets", colorTargets);
    fields("colorStates", colorStates);
    fields("pressedTargetScale", pressedTargetScale);
}

void ButtonV2::OnSubmit() {
    Selectable::OnSubmit();
    // Shows the pressed look for the length of one colour fade.
    FlashPressed(colorStates.FadeDuration);
}

void ButtonV2::DoStateTransition(SelectionState state, bool instant) {
    if (spriteTarget)
        spriteTarget->Sprite = spriteStates.For(state == SelectionState::Normal ? SelectionState::Highlighted : state);
    // Ends the tinting and scaling for the whole list too, not just for the missing target.
    if (!colorTarget)
        return;
    const auto apply = [&](Graphic& graphic) {
        // The scale jumps at once even when the colour fades, and any state but Pressed sets it to
        // 1, replacing a scale the node had before.
        graphic.GetNode().SetLocalScale(Vec2{state == SelectionState::Pressed ? pressedTargetScale : 1});
        graphic.CrossFadeColor(colorStates.For(state), instant ? 0 : colorStates.FadeDuration);
    };
    apply(*colorTarget);
    for (const auto& target : colorTargets)
        apply(*target);
}

} // namespace cinderline
