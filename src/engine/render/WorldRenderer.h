#pragma once

#include "engine/render/Drawable.h"

#include <functional>

namespace cinderline {

class Camera;
class Node;

/// Draws the drawables of a tree of nodes in order, as its camera sees them.
class WorldRenderer {
public:
    /// Called after each drawable has given the painter its shapes.
    using Observer = std::function<void(const Drawable&)>;

    /// Without a camera, the world's origin is at the centre of the view.
    void Draw(const Node& root, Painter& painter, const Observer& drawn = {});

private:
    /// What the groups above a node hand down to it.
    struct Look {
        int Order = 0;
        bool Visible = true;
        Color Tint;
        float Flash = 0;
    };

    struct Item {
        int Order;
        std::size_t Sequence;
        Drawable* Subject;
        Color Tint;
        float Flash;
    };

    void Collect(const Node& node, Look look);

    std::vector<Item> _items;
    const Camera* _camera = nullptr;
};

} // namespace cinderline
