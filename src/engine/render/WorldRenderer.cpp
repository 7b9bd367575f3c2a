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
    if (const DrawGroup* group = node.Get<DrawGroup>()) {
        if (group->Order)
            look = {.Order = *group->Order};
        look.Visible = look.Visible && group->Visible;
        look.Tint = look.Tint * group->Tint;
        look.Flash = std::max(look.Flash, group->Flash);
    }
    for (const auto& component : node.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            if (look.Visible && drawable->Visible)
                _items.push_back({drawable->Order.value_or(look.Order) + drawable->OrderOffset, _items.size(), drawable,
                                  look.Tint * drawable->Color, look.Flash});
        } else if (!_camera) {
            _camera = dynamic_cast<const Camera*>(component.get());
        }
    }
    for (const auto& child : node.Children())
        if (child->IsActive())
            Collect(*child, look);
}

} // namespace cinderline
