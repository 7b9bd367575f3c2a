/*
 * Converts pointer positions into a two-axis input and moves the knob to match. A press sets the
 * pressed flag and runs the drag code at once. Each drag computes the input afresh, drops the axis
 * that axisOptions excludes, lets the overridable HandleInput limit the rest and places the knob
 * from the result. Release clears the flag, the input and the knob's offset together.
 */
#include "ui/controls/UIJoystick.h"

#include "engine/content/ComponentType.h"
#include "engine/core/EngineLog.h"

namespace cinderline {
namespace {

constexpr Vec2 Centre{0.5f};
/// Within this many degrees of one axis, the other snaps to 0.
constexpr float SnapSector = 22.5f;

} // namespace

CINDERLINE_COMPONENT(UIJoystick);

void UIJoystick::Describe(Fields& fields) {
    fields.Required("background", background);
    fields.Required("handle", handle);
    fields("handleRange", handleRange);
    fields("deadZone", deadZone);
    fields("axisOptions", axisOptions);
    fields("snapX", snapX);
    fields("snapY", snapY);
}

void UIJoystick::Start() {
    // Describe hands over the bare fields, so passing them through their own setters here removes
    // a negative sign.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    canvas = GetNode().GetInParents<Canvas>();
    if (!canvas)
        EngineLog::Error("The Joystick is not placed inside a canvas");
    background->SetPivot(Centre);
    handle->SetAnchors(Centre, Centre);
    handle->SetPivot(Centre);
    Release();
}

void UIJoystick::OnPointerDown(const PointerEvent& pointer) {
    _isPointerDown = true;
    OnDrag(pointer);
}

void UIJoystick::OnDrag(const PointerEvent& pointer) {
    if (!canvas || !_isPointerDown)
        return;
    const Vec2 radius = background->Size() / 2.f;
    // With a radius of 100 and a canvas scale of 2, a pointer 100 to the right of the centre gives
    // 100 / 200 = 0.5.
    input = (pointer.Position - background->GetNode().Position()) / (radius * canvas->ScaleFactor());
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
    HandleInput(glm::length(input), Normalized(input), radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void UIJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
    // Lengths above the dead zone and up to 1 pass unchanged: with a dead zone of 0.2, an input of
    // 0.3 stays 0.3.
    if (magnitude <= deadZone)
        input = Vec2{0};
    else if (magnitude > 1)
        input = normalised;
}

float UIJoystick::SnapFloat(float value, AxisOptions axis) const {
    if (axisOptions == AxisOptions::Both) {
        // An input of (0.2, 0.9) lies about 12.5 degrees from the vertical axis, so horizontal
        // snaps to 0 while vertical gives 1.
        const Vec2 otherAxis = axis == AxisOptions::Horizontal ? Vec2{0, 1} : Vec2{1, 0};
        if (AngleBetween(glm::abs(input), otherAxis) < SnapSector)
            return 0;
    }
    return glm::sign(value);
}

void UIJoystick::Release() {
    _isPointerDown = false;
    input = Vec2{0};
    if (handle)
        handle->SetAnchoredPosition(Vec2{0});
}

} // namespace cinderline
