/*
 * Lets the player place a mark inside an area by press or drag and reports its final position
 * through Drag. Presses that belong to a drag are left to the drag handlers, so one gesture is not
 * reported twice.
 */
#include "ui/battle/AbilityDrop.h"

#include "engine/content/ComponentType.h"

namespace cinderline {
namespace {

/// Keeps the mark clear of the rails above the area.
constexpr float TopMargin = 50;
constexpr int GroundSlant = 3;

} // namespace

CINDERLINE_COMPONENT(AbilityDrop);

void AbilityDrop::Describe(Fields& fields) {
    fields.Required("Point", Point);
}

// The mark is a flattened circle in whole units: radius 100 gives 200 by 66.
void AbilityDrop::SetPoint(int radius) {
    PointRect().SetAnchoredPosition(Vec2{0});
    PointRect().SetSize({2 * radius, 2 * radius / GroundSlant});
}

void AbilityDrop::SetEnabled(bool value) {
    if (!value)
        PointRect().SetAnchoredPosition(Vec2{0});
    UIScreen::SetEnabled(value);
}

void AbilityDrop::SetPointTo(Vec2 screenPosition) {
    const Vec2 half = UiRect::AreaOf(GetNode()).Size() / 2.f;
    UiRect& point = PointRect();
    point.SetScreenPosition(screenPosition);
    // The limits are measured from the centre: an area of 400 by 300 allows x from -200 to 200 and
    // y from -150 to 100.
    point.SetAnchoredPosition(glm::clamp(point.AnchoredPosition(), -half, half - Vec2{0, TopMargin}));
}

void AbilityDrop::OnPointerDown(const PointerEvent& pointer) {
    if (!pointer.Dragging)
        SetPointTo(pointer.Position);
}

// A press that the window took away, as when it was minimised, drops nothing.
void AbilityDrop::OnPointerUp(const PointerEvent& pointer) {
    if (!pointer.Dragging && !pointer.Cancelled)
        Drag(Point->GetNode().Position());
}

void AbilityDrop::OnBeginDrag(const PointerEvent&) {
    Point->CatchesPointer = false;
}

void AbilityDrop::OnDrag(const PointerEvent& pointer) {
    SetPointTo(pointer.Position);
}

void AbilityDrop::OnEndDrag(const PointerEvent& pointer) {
    Point->CatchesPointer = true;
    if (!pointer.Cancelled)
        Drag(Point->GetNode().Position());
}

} // namespace cinderline
