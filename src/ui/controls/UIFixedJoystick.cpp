/*
 * Relays presses and releases to OnDown and OnUp once the base joystick has updated its own state,
 * and clamps the input.
 */
#include "ui/controls/UIFixedJoystick.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIFixedJoystick);

void UIFixedJoystick::OnPointerDown(const PointerEvent& pointer) {
    UIJoystick::OnPointerDown(pointer);
    OnDown();
}

void UIFixedJoystick::OnPointerUp(const PointerEvent& pointer) {
    UIJoystick::OnPointerUp(pointer);
    OnUp();
}

void UIFixedJoystick::HandleInput(float, Vec2, Vec2) {
    constexpr float Limit = 0.8f;
    // A pointer at (1.5, 0.3) gives (0.8, 0.3), and a diagonal can reach (0.8, 0.8), which is
    // longer than 1.
    input = glm::clamp(input, -Limit, Limit);
}

} // namespace cinderline
