#pragma once

#include "engine/core/Event.h"
#include "ui/controls/UIJoystick.h"

namespace cinderline {

/// An invisible joystick whose ring starts under the finger and trails it. The world is tapped and dragged through it.
class UIDynamicJoystick final : public UIJoystick {
public:
    /// A press that ended without becoming a drag, with the point of the view where it began.
    Event<Vec2> OnTouch;

    /// How far the ring has been pulled since the last press.
    Vec2 PointerPosition() const { return _pointerPosition; }
    /// How many radii behind the finger the ring trails.
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    void Describe(Fields& fields) override;
    void Start() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

    float moveThreshold = 1;
    Vec2 _pointerPosition{0};
};

} // namespace cinderline
