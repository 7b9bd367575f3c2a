/*
 * Keeps the tree of nodes and carries each change through the branch below it. Switching works in
 * two steps: MarkActive settles the state of all nodes, then SyncActive tells each component whose
 * own state differs. World transforms are worked out lazily: a move only marks the branch as
 * stale, and the next read computes what it needs. Whatever is destroyed or removed passes to the
 * scene's list, so pointers held by callers further up stay good until the frame ends.
 */
#include "engine/scene/Node.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <ranges>

namespace cinderline {
namespace {

/// Looks from the back, as what leaves has most often come late: a pooled copy given back to the pools' node, among
/// thousands of others, is taken out again before most of them.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* object) {
    const auto place = std::ranges::find(owners | std::views::reverse, object, &std::unique_ptr<T>::get);
    if (place == owners.rend())
        throw MissingObject("the object does not belong to this node");
    auto extracted = std::move(*place);
    // The base of a reverse iterator lies one past the element it names, hence the step back.
    owners.erase(std::prev(place.base()));
    return extracted;
}

} // namespace

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(_scene, std::move(name)));
    child._parent = this;
    // Copying the parent's state is enough: a new node is switched on itself and has no components
    // to tell.
    child._activeInTree = _activeInTree;
    ++_scene._nodesMade;
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // This refusal, like Detach's for a node without a parent, comes before anything has changed.
    for (const Node* above = &parent; above; above = above->_parent)
        if (above == this)
            throw std::logic_error("node \"" + _name + "\" cannot go below itself");
    // Read while the old parent still counts. Only the position is kept: rotation and scale stay
    // local and follow the new parent.
    const Vec2 position = Position();
    auto self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    MarkMoved();
    if (keepWorldPosition)
        SetPosition(position);
    RefreshActive();
}

// The list grows while it is read, so each depth is searched before the next. It goes by index
// because growing may move the elements.
Node* Node::Find(std::string_view name) {
    std::vector<Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->_name == name)
            return queue[i];
        for (const auto& child : queue[i]->_children)
            queue.push_back(child.get());
    }
    return nullptr;
}

void Node::Destroy() {
    if (std::exchange(_destroying, true))
        return;
    SetActive(false);
    // The callbacks still find the node in its tree, with handles that work, as expiring and
    // detaching come after. One that removes another component of this list does no harm: its
    // memory stays, and retiring it twice calls nothing twice.
    for (Component* component : GetAllInChildren<Component>())
        Retire(*component);
    ExpireTree();
    _scene._destroyed.push_back(Detach());
}

void Node::DestroyChildren() {
    // A child in the middle of its own Destroy is still in the list. Calling it again would return
    // at once, and the loop would never end.
    while (!_children.empty() && !_children.back()->_destroying)
        _children.back()->Destroy();
}

std::unique_ptr<Node> Node::Detach() {
    if (!_parent)
        throw MissingObject("node \"" + _name + "\" has no parent to leave");
    return Extract(std::exchange(_parent, nullptr)->_children, this);
}

void Node::ExpireTree() {
    _destroying = true;
    Expire();
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->ExpireTree();
}

void Node::SetActive(bool active) {
    // A node being destroyed cannot be switched on again by a callback.
    _activeSelf = active && !_destroying;
    RefreshActive();
}

void Node::RefreshActive() {
    // The whole branch switches before any callback runs, since callbacks may switch or move nodes in turn.
    std::vector<Component*> changed;
    MarkActive(changed);
    for (Component* component : changed)
        SyncActive(*component);
}

void Node::MarkActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && (!_parent || _parent->_activeInTree);
    // Where the state stays the same, nothing below can change either, so a child that is switched
    // off itself shields its branch.
    if (std::exchange(_activeInTree, active) == active)
        return;
    for (const auto& component : _components) {
        if (!active)
            component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children)
        child->MarkActive(changed);
}

Component& Node::Attach(std::unique_ptr<Component> component, Phases phases) {
    component->_node = this;
    component->_phases = phases;
    return *_components.emplace_back(std::move(component));
}

void Node::Remove(Component& component) {
    if (!component.IsAlive())
        return;
    Retire(component);
    component.Expire();
    _scene._destroyed.push_back(Extract(_components, &component));
}

void Node::CreateAll(std::vector<Component*> components) {
    std::ranges::stable_sort(components, {}, &Component::CreationOrder);
    for (Component* component : components) {
        // An earlier Create may have removed this one.
        if (component->IsAlive()) {
            component->_created = true;
            Guarded([&] { component->Create(); });
        }
    }
    // Activation waits for a second round, so each Activated finds the whole batch created.
    for (Component* component : components)
        SyncActive(*component);
}

// Goes by the present state, not by the change that led here. If the first Activated of a branch
// hides it again, the components after it get neither callback.
void Node::SyncActive(Component& component) {
    const bool active = component._created && component._node->_activeInTree;
    if (std::exchange(component._active, active) == active)
        return;
    if (active)
        component.GetScene().Enlist(component);
    Guarded([&] { active ? component.Activated() : component.Deactivated(); });
}

void Node::Retire(Component& component) {
    if (std::exchange(component._created, false)) {
        SyncActive(component);
        Guarded([&] { component.Destroyed(); });
    }
    // Comes last, as the callbacks of a component removed from an active node can still start
    // routines.
    component.StopAllRoutines();
}

void Node::SetLocalPosition(Vec2 position) {
    _position = position;
    MarkMoved();
}

void Node::SetLocalRotation(float degrees) {
    _rotation = degrees;
    MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    _scale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec2 position) {
    // Under an unturned parent at (10, 0) with scale 2, the world point (14, 0) is stored as (2,
    // 0).
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRight(Vec2 direction) {
    if (direction != Vec2{0})
        SetLocalRotation(AngleOf(_parent ? _parent->ToWorld().Inverse().Vector(direction) : direction));
}

// Stops at a node that is stale already, since everything below it is too. Many moves between two
// reads thus cost one walk.
void Node::MarkMoved() {
    if (std::exchange(_moved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

const Affine& Node::UpdateWorld() const {
    const Affine local = Affine::From(_position, _rotation, _scale);
    // Asking the parent brings every stale node above up to date first, which the early stop in
    // MarkMoved relies on.
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _moved = false;
    return _toWorld;
}

} // namespace cinderline
