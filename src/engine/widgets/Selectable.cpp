/*
 * Turns pointer, focus and permission changes into one state, and that state into a sprite, a tint
 * and a sunken face. Enter, exit, down, up and focus set flags and call `ShowState`;
 * `CurrentState` ranks the flags afresh each time, and `Show` applies the result. Clicks and
 * submits go to the subclass's `Press`.
 */
#include "engine/widgets/Selectable.h"

#include "engine/content/Fields.h"
#include "engine/widgets/CanvasGroup.h"

namespace cinderline {

void Selectable::Describe(Fields& fields) {
    fields("Interactable", _interactable);
    fields("SpriteTarget", _spriteTarget);
    fields("Sprites", _sprites);
    fields("ColorTarget", _colorTarget);
    fields("Colors", _colors);
    fields("Face", _face);
    fields("PressDepth", _pressDepth);
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        ShowState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (std::exchange(_colors, colors) != colors)
        ShowState();
}

bool Selectable::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->Get<CanvasGroup>(); group && !group->Interactable())
            return false;
    return _interactable;
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    // Held with the pointer moved off is not pressed. It looks pressed again when the pointer
    // comes back, as leaving doesn't clear `_held`.
    if (_held && _hovered)
        return SelectionState::Pressed;
    if (_focused)
        return SelectionState::Selected;
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ShowState() {
    // An inactive control needs no fade: `Activated` sets its look at once.
    if (IsActive())
        Show(CurrentState(), false);
}

void Selectable::Activated() {
    Show(CurrentState(), true);
}

void Selectable::Deactivated() {
    _hovered = _held = _focused = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& pointer) {
    _hovered = true;
    _held = pointer.Button == PointerButton::Primary;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _held = false;
    ShowState();
}

void Selectable::OnPointerClick(const PointerEvent& pointer) {
    if (pointer.Button == PointerButton::Primary && AcceptsInput())
        Press();
}

void Selectable::OnFocusChanged(bool focused) {
    // Focus that comes while input is refused is dropped, so allowing input later doesn't make it
    // look selected.
    _focused = focused && IsInteractable();
    ShowState();
}

void Selectable::OnSubmit() {
    if (AcceptsInput())
        Press();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_spriteTarget)
        _spriteTarget->StateSprite = _sprites.For(state);
    if (_colorTarget)
        _colorTarget->CrossFadeColor(_colors.For(state), instant ? 0 : _colors.FadeDuration);
}

void Selectable::FlashPressed(float realSeconds) {
    if (!AcceptsInput())
        return;
    // The flags stay as they are, so the `ShowState` after the wait finds the right look again. A
    // pointer or focus event before then can end the flash early.
    Show(SelectionState::Pressed, false);
    StartRoutine(OnFinishSubmit(realSeconds));
}

Routine Selectable::OnFinishSubmit(float realSeconds) {
    co_await RealSeconds{realSeconds};
    ShowState();
}

void Selectable::Show(SelectionState state, bool instant) {
    if (_face) {
        const float depth = state == SelectionState::Pressed ? _pressDepth : 0;
        // Moves by the difference alone, which keeps whatever else has moved the face: with a
        // depth of 6, pressing adds -6, showing pressed again 0, and the release +6.
        _face->SetAnchoredPosition(_face->AnchoredPosition() + Vec2{0, std::exchange(_sunkBy, depth) - depth});
    }
    DoStateTransition(state, instant);
}

} // namespace cinderline
