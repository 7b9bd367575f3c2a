#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SelectionState.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

/// Base of the controls that show whether they are pointed at, pressed, focused or disabled.
class Selectable : public Component, public PressHandler {
public:
    /// Its own switch, whatever the canvas groups above it say.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it and all canvas groups above it allow input.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    /// Fades to the look of the current state.
    void ShowState();

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnFocusChanged(bool focused) override;
    void OnSubmit() override;

protected:
    bool AcceptsInput() const { return IsActive() && IsInteractable(); }
    /// A click or a submit, while it accepts input.
    virtual void Press() = 0;
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Looks pressed for a moment, for a press that no pointer holds.
    void FlashPressed(float realSeconds);
    float FadeDuration() const { return _colors.FadeDuration; }

private:
    void Show(SelectionState state, bool instant);
    Routine OnFinishSubmit(float realSeconds);

    Handle<Image> _spriteTarget;
    SpriteSet _sprites;
    Handle<Graphic> _colorTarget;
    ColorBlock _colors;
    /// What rides on the control, and sinks with it by `_pressDepth`.
    Handle<UiRect> _face;
    float _pressDepth = 0;
    float _sunkBy = 0;
    bool _interactable = true;
    bool _hovered = false;
    bool _held = false;
    bool _focused = false;
};

} // namespace cinderline
