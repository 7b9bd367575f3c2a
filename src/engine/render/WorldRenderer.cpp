/*
 * Flattens a tree of nodes into a list and paints it in order. Collect walks the active nodes,
 * hands the look of each group down by value, and notes the first camera it meets. Draw then sorts
 * the items and paints them through the inverse of that camera's world transform. The items hold
 * bare pointers, so the tree must keep its drawables until the call ends.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawGroup.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace cinderline {

void WorldRenderer::Draw(const Node& root, Painter& painter, const Observer& drawn) {
    _items.clear();
    _camera = nullptr;
    Collect(root, {});
    // The sort is not stable, so the sequence settles equal orders: they stay in tree order, a
    // child's drawables over its parent's.
    std::ranges::sort(_items, {}, [](const Item& item) { return std::pair(item.Order, item.Sequence); });

    Affine worldToView;
    if (_camera) {
        worldToView = _camera->GetNode().ToWorld().Inverse();
        painter.FillView(_camera->Background);
    }
    for (const Item& item : _items) {
        const Affine localToView = worldToView * item.Subject->GetNode().ToWorld();
        Guarded([&] { item.Subject->Draw(painter, {worldToView, localToView, item.Tint, item.Flash}); });
        if (drawn)
            drawn(*item.Subject);
    }
}

void WorldRenderer::Collect(const Node& node, Look look) {
    for (const auto& component : node.Components()) {
        if (RoleOf(*component) != Role::Group)
            continue;
        const auto& group = static_cast<const DrawGroup&>(*component);
        // A group with an order of its own starts the look afresh; one without adds to what came
        // from above.
        if (group.Order)
            look = {.Order = *group.Order};
        look.Visible = look.Visible && group.Visible;
        look.Tint = look.Tint * group.Tint;
        look.Flash = std::max(look.Flash, group.Flash);
        break;
    }
    // A second pass, so that the group counts for all the node's drawables, wherever it stands
    // among the components.
    for (const auto& component : node.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::Drawn) {
            auto& drawable = static_cast<Drawable&>(*component);
            // Under a group of order 5, an offset of 2 gives 7; a drawable with its own order 1
            // gets 3.
            if (look.Visible && drawable.Visible)
                _items.push_back({drawable.Order.value_or(look.Order) + drawable.OrderOffset, _items.size(), &drawable,
                                  look.Tint * drawable.Color, look.Flash});
        } else if (role == Role::Camera && !_camera) {
            _camera = static_cast<const Camera*>(component.get());
        }
    }
    for (const auto& child : node.Children())
        if (child->IsActive())
            Collect(*child, look);
}

WorldRenderer::Role WorldRenderer::RoleOf(const Component& component) {
    const auto [known, isNew] = _roles.try_emplace(&typeid(component), Role::None);
    if (isNew) {
        if (dynamic_cast<const DrawGroup*>(&component))
            known->second = Role::Group;
        else if (dynamic_cast<const Drawable*>(&component))
            known->second = Role::Drawn;
        else if (dynamic_cast<const Camera*>(&component))
            known->second = Role::Camera;
    }
    return known->second;
}

} // namespace cinderline
