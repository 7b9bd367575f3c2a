#pragma once

#include "engine/render/Drawable.h"

#include <functional>
#include <typeinfo>
#include <unordered_map>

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

    /// What the renderer takes a component for.
    enum class Role { None, Group, Drawn, Camera };

    void Collect(const Node& node, Look look);
    /// Worked out once for each type of component, since every component of the world is asked in every frame.
    Role RoleOf(const Component& component);

    std::unordered_map<const std::type_info*, Role> _roles;
    std::vector<Item> _items;
    const Camera* _camera = nullptr;
};

} // namespace cinderline
