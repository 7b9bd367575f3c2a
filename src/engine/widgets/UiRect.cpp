/*
 * Computes a rectangle from its anchors, pivot, position and size delta. Those four are the
 * settings; `Refresh` derives `_area` and the node's place from them and the parent's area, so
 * every setter ends there. `Describe` only fills in the settings and leaves the `Refresh` to
 * `Create`. A changed area is passed on to the rectangles below.
 */
#include "engine/widgets/UiRect.h"

#include "engine/content/ComponentType.h"

namespace cinderline {
namespace {

// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, FillTop, FillMiddle, FillBottom, FillLeft, FillCenter, FillRight
};
CINDERLINE_ENUM_NAMES(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
                      Fill, FillTop, FillMiddle, FillBottom, FillLeft, FillCenter, FillRight)

Rect SpanOf(Anchor anchor) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    const auto across = [](float y) { return Rect{{0, y}, {1, y}}; };
    const auto down = [](float x) { return Rect{{x, 0}, {x, 1}}; };
    // In the order of `Anchor`, whose value is the index.
    const Rect spans[] = {
        point(0, 1),    point(0.5f, 1),    point(1, 1),
        point(0, 0.5f), point(0.5f, 0.5f), point(1, 0.5f),
        point(0, 0),    point(0.5f, 0),    point(1, 0),
        {{0, 0}, {1, 1}}, across(1), across(0.5f), across(0), down(0), down(0.5f), down(1)};
    return spans[static_cast<int>(anchor)];
}
// clang-format on

const Rect WholeView = Rect::Around(Vec2{0}, ViewSize);

} // namespace

CINDERLINE_COMPONENT(UiRect);

void UiRect::Describe(Fields& fields) {
    Anchor anchor = Anchor::Center;
    fields("Anchor", anchor);
    _anchors = SpanOf(anchor);
    // `TopLeft` thus puts the pivot at (0, 1), unless the next field says otherwise. The margin
    // needs the final pivot.
    _pivot = _anchors.Center();
    fields("Pivot", _pivot);
    fields("Position", _position);
    fields("Size", _sizeDelta);
    if (const auto margin = fields.Take("Margin")) {
        const auto sides = margin->IsList() ? margin->Items(4) : std::vector(4, *margin);
        // A list runs left, top, right, bottom. The factor drops margins on an axis where the
        // anchors meet. With `Fill`, a centred pivot, 10 on the left and 30 on the right, the
        // width shrinks by 40 and the position moves by 5 - 15 = -10.
        const Vec2 low = Vec2{sides[0].AsFloat(), sides[3].AsFloat()} * _anchors.Size();
        const Vec2 high = Vec2{sides[2].AsFloat(), sides[1].AsFloat()} * _anchors.Size();
        _sizeDelta -= low + high;
        _position += low * (1.f - _pivot) - high * _pivot;
    }
}

Rect UiRect::AreaOf(const Node& node) {
    const UiRect* nearest = node.GetInParents<UiRect>();
    return nearest ? nearest->_area : WholeView;
}

Rect UiRect::ParentArea() const {
    const Node* parent = GetNode().Parent();
    return parent ? AreaOf(*parent) : WholeView;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    _position = position;
    Refresh();
}

void UiRect::SetScreenPosition(Vec2 position) {
    // Brings `_placedAt` up to date, as the move is measured from there.
    Refresh();
    SetAnchoredPosition(_position + GetNode().Parent()->ToLocal(position) - _placedAt);
}

void UiRect::SetInset(Axis axis, float inset) {
    const Rect parent = ParentArea();
    // Where the pivot must lie, going by the present `_area`, so the size has to be set first.
    // With a parent that starts at -200, an inset of 30 and a centred width of 100, x is -200 + 30
    // + 50 = -120.
    const Vec2 pivot{parent.Min.x + inset - _area.Min.x, parent.Max.y - inset - _area.Max.y};
    const Vec2 anchor = parent.Min + glm::mix(_anchors.Min, _anchors.Max, _pivot) * parent.Size();
    Along(axis, _position) = Along(axis, pivot - anchor);
    Refresh();
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void UiRect::SetLength(Axis axis, float length) {
    // Stretched over a parent of 400, a length of 300 needs a delta of -100; where the anchors
    // meet, the delta is the length.
    Along(axis, _sizeDelta) = length - Along(axis, _anchors.Size() * ParentArea().Size());
    Refresh();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchors = {min, max};
    Refresh();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void UiRect::Refresh() {
    Node& node = GetNode();
    const Rect parent = ParentArea();
    const Vec2 place = parent.Min + glm::mix(_anchors.Min, _anchors.Max, _pivot) * parent.Size() + _position;
    if (place != _placedAt || node.Parent() != _placedIn) {
        _placedAt = place;
        _placedIn = node.Parent();
        node.SetLocalPosition(place);
    }
    const Vec2 size = _anchors.Size() * parent.Size() + _sizeDelta;
    const Rect area{-_pivot * size, (1.f - _pivot) * size};
    // Rectangles below are computed from this area, and a mere move reaches them through their
    // nodes, so an unchanged area ends the descent.
    if (std::exchange(_area, area) != area)
        RefreshBelow(node);
}

void UiRect::RefreshBelow(const Node& node) {
    for (const auto& child : node.Children()) {
        if (auto* rect = child->Get<UiRect>())
            rect->Refresh();
        else
            RefreshBelow(*child);
    }
}

} // namespace cinderline
