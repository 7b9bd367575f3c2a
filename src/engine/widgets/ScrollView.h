#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

/// A window onto a longer child, moved by drag and wheel. It clips everything below its node. Its motion is in real
/// time, so that it works during a pause.
class ScrollView final : public Component, public DragHandler, public Layout {
public:
    Handle<UiRect> Content;

    /// How far it is scrolled from its left or top end; beyond 0 to `Range()` only while it is pulled.
    float Offset() const { return _offset; }
    float Range() const;
    /// Goes there at once, and stops any glide.
    void SetOffset(float offset);

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void Deactivated() override;
    void Arrange() override;

    void OnGrab(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(Vec2 notches) override;

private:
    /// Grows as the pointer moves the way that scrolls on.
    float Travel(Vec2 viewPoint) const;
    float Clamped(float offset) const;
    void Glide(float seconds);

    Axis _axis = Axis::Horizontal;
    float _offset = 0;
    float _previousOffset = 0;
    float _velocity = 0;
    /// While it is dragged: the offset, less the pointer's travel.
    std::optional<float> _grip;
};

} // namespace cinderline
