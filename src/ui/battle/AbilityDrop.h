#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// The area in which a splash ability is aimed: a tap drops it on the spot, a drag where it ends.
class AbilityDrop final : public UIScreen, public PressHandler, public DragHandler {
public:
    /// The aiming mark, a child anchored to the area's centre.
    Handle<CanvasGroup> Point;
    /// The ability was dropped at this screen position.
    Event<Vec2> Drag;

    /// Centres the mark and makes it the splash's circle on the ground, seen at a slant.
    void SetPoint(int radius);
    void SetEnabled(bool value) override;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    UiRect& PointRect() const { return Point->GetNode().Require<UiRect>(); }
    void SetPointTo(Vec2 screenPosition);
};

} // namespace cinderline
