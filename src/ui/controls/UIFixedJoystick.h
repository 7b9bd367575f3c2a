#pragma once

#include "engine/core/Event.h"
#include "ui/controls/UIJoystick.h"

namespace cinderline {

/// A joystick whose ring stays put. It has no dead zone, and limits each axis by itself.
class UIFixedJoystick final : public UIJoystick {
public:
    Event<> OnDown;
    Event<> OnUp;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;
};

} // namespace cinderline
