#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

/// An area and a mark that show only while they are pressed; the mark follows a drag.
class AbilityDrag final : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void Create() override { Show(false); }
    void OnPointerDown(const PointerEvent&) override { Show(true); }
    void OnPointerUp(const PointerEvent&) override { Show(false); }
    void OnBeginDrag(const PointerEvent&) override { _point->CatchesPointer = false; }
    void OnDrag(const PointerEvent& pointer) override { PointRect().SetScreenPosition(pointer.Position); }
    void OnEndDrag(const PointerEvent&) override { _point->CatchesPointer = true; }

private:
    UiRect& PointRect() const { return _point->GetNode().Require<UiRect>(); }
    void Show(bool shown);

    Handle<CanvasGroup> _point;
    Handle<CanvasGroup> _area;
};

} // namespace cinderline
