/*
 * Puts the ring under the finger at each press and drags it along when the finger gets too far
 * away, while the base class handles the input itself.
 */
#include "ui/controls/UIDynamicJoystick.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDynamicJoystick);

void UIDynamicJoystick::Describe(Fields& fields) {
    UIJoystick::Describe(fields);
    fields("moveThreshold", moveThreshold);
}

void UIDynamicJoystick::Start() {
    // Describe writes the field directly, so a negative value is made positive here.
    SetMoveThreshold(moveThreshold);
    UIJoystick::Start();
    background->GetNode().SetActive(false);
}

void UIDynamicJoystick::OnPointerDown(const PointerEvent& pointer) {
    background->SetScreenPosition(pointer.Position);
    _pointerPosition = Vec2{0};
    UIJoystick::OnPointerDown(pointer);
}

void UIDynamicJoystick::OnPointerUp(const PointerEvent& pointer) {
    UIJoystick::OnPointerUp(pointer);
    // Only a press that neither became a drag nor was cancelled counts as a touch.
    if (!pointer.Dragging && !pointer.Cancelled)
        OnTouch(pointer.PressPosition);
}

void UIDynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (magnitude > moveThreshold) {
        // Only the excess moves the ring: magnitude 1.5 with threshold 1 and radius 100 shifts it
        // by 50.
        const Vec2 shift = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + shift);
        _pointerPosition += shift;
    }
    UIJoystick::HandleInput(magnitude, normalised, radius);
}

} // namespace cinderline
