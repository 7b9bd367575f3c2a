#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace cinderline {

struct Template;

/// A named place in the scene's tree. It owns its children and its components.
class Node final : public Tracked {
public:
    Node(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// What it was made from; null for a node made in code.
    const std::shared_ptr<const Template>& Source() const { return _source; }

    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& AddChild(std::string name);
    /// Makes it the last child of `parent`, keeping its world position, or else its local one.
    void SetParent(Node& parent, bool keepWorldPosition = true);
    /// The shallowest node of that name, this one included, or null.
    Node* Find(std::string_view name);
    /// It leaves the tree and its handles empty at once; its memory stays until the frame ends.
    void Destroy();
    void DestroyChildren();

    /// Its own switch, whatever its parents' are.
    bool IsActive() const { return _activeSelf; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    Vec2 LocalPosition() const { return _position; }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    const Affine& ToWorld() const { return _moved ? UpdateWorld() : _toWorld; }
    Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse().Point(worldPoint); }
    Vec2 Position() const { return ToWorld().Origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Where its x axis points in the world.
    Vec2 Right() const { return Normalized(ToWorld().X); }
    /// Turns its x axis that way; a zero direction changes nothing.
    void SetRight(Vec2 direction);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component and creates it at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), PhasesOf<T>()));
        CreateAll({&component});
        return component;
    }
    void Remove(Component& component);

    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        throw MissingObject("node \"" + _name + "\" has no " + TypeName<T>());
    }
    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// On this node and all below it, hidden ones too, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

private:
    friend class TemplateBuilder;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const auto& child : _children)
            child->Collect(found);
    }

    Component& Attach(std::unique_ptr<Component> component, Phases phases);
    static void CreateAll(std::vector<Component*> components);
    static void SyncActive(Component& component);
    static void Retire(Component& component);
    std::unique_ptr<Node> Detach();
    void ExpireTree();
    void RefreshActive();
    void MarkActive(std::vector<Component*>& changed);
    void MarkMoved();
    const Affine& UpdateWorld() const;

    Scene& _scene;
    std::string _name;
    std::shared_ptr<const Template> _source;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _position{0};
    float _rotation = 0;
    Vec2 _scale{1};
    mutable Affine _toWorld;
    /// `_toWorld` is stale. When set, it is set on everything below too.
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _activeInTree = true;
    bool _destroying = false;
};

} // namespace cinderline
