#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"

namespace cinderline {

enum class Axis { Horizontal, Vertical };
CINDERLINE_ENUM_NAMES(Axis, Horizontal, Vertical)

/// The part of a vector that runs along an axis.
inline float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// A node's rectangle, tied to its parent's by anchors that run from 0 (left, bottom) to 1. The node itself sits on
/// the rectangle's pivot.
class UiRect final : public Component {
public:
    /// The rectangle that a node covers in its own space. One without a `UiRect` shares its parent's, and in the end
    /// the view's.
    static Rect AreaOf(const Node& node);

    Vec2 Size() const { return _area.Size(); }
    Rect ScreenRect() const { return GetNode().ToWorld().Bounds(_area); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    /// Puts the pivot on a point of the view.
    void SetScreenPosition(Vec2 position);
    /// Moves it so that its left (or top) edge lies that far to the right of (or below) its parent's.
    void SetInset(Axis axis, float inset);

    /// How much larger it is than the span of its anchors: its size, where they meet.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
    void SetLength(Axis axis, float length);

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// Catches up with its parent's rectangle.
    void Refresh();

    void Describe(Fields& fields) override;
    void Create() override { Refresh(); }
    /// Before whatever measures it.
    int CreationOrder() const override { return -1; }

private:
    static void RefreshBelow(const Node& node);
    Rect ParentArea() const;

    Rect _anchors{Vec2{0.5f}, Vec2{0.5f}};
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _sizeDelta{0};
    Rect _area;
    /// Where the node was last put, and under which parent. It is put there only once, so that an animator can move it.
    Vec2 _placedAt{0};
    const Node* _placedIn = nullptr;
};

} // namespace cinderline
