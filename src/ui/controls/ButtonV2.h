#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Selectable.h"

namespace cinderline {

/// A push button that swaps one sprite, and tints and scales any number of graphics, with its state.
class ButtonV2 final : public Selectable {
public:
    Event<> onClick;

    void Describe(Fields& fields) override;
    void OnSubmit() override;

private:
    void Press() override { onClick(); }
    void DoStateTransition(SelectionState state, bool instant) override;

    Handle<Image> spriteTarget;
    /// Its highlighted sprite serves the normal state too.
    SpriteSet spriteStates;
    Handle<Graphic> colorTarget;
    /// Treated like `colorTarget`, provided that there is one.
    std::vector<Handle<Graphic>> colorTargets;
    ColorBlock colorStates;
    float pressedTargetScale = 1;
};

} // namespace cinderline
