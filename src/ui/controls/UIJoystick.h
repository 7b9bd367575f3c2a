#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

enum class AxisOptions { Both, Horizontal, Vertical };
CINDERLINE_ENUM_NAMES(AxisOptions, Both, Horizontal, Vertical)

/// Turns presses and drags on its rectangle into a two-axis input, measured from the centre of a ring in its radii.
class UIJoystick : public Component, public PressHandler, public DragHandler {
public:
    AxisOptions axisOptions = AxisOptions::Both;
    /// Make an axis give only -1, 0 or 1.
    bool snapX = false;
    bool snapY = false;

    bool IsPointerDown() const { return _isPointerDown; }
    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the knob travels, in radii.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    /// An input no longer than this is none.
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }

    void Describe(Fields& fields) override;
    void Start() override;
    void Deactivated() override { Release(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

protected:
    /// Limits `input`, whose length and direction are given.
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

    /// The ring.
    Handle<UiRect> background;
    Vec2 input{0};

private:
    float SnapFloat(float value, AxisOptions axis) const;
    void Release();

    /// The knob.
    Handle<UiRect> handle;
    Handle<Canvas> canvas;
    float handleRange = 1;
    float deadZone = 0;
    bool _isPointerDown = false;
};

} // namespace cinderline
