#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

#include <span>

namespace cinderline {

/// The scene's active colliders: point queries, and triggers swept from one fixed step to the next.
class Physics final : public SceneSystem {
public:
    /// The smallest collider on those layers that holds the point, since a small target lies on top of a large one.
    Collider* ColliderAt(Vec2 point, std::span<const PhysicsLayer> layers) const;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void FixedStep() override;

private:
    struct Entry {
        Collider* Owner;
        /// Empty until its first step, so that being placed does not count as travelling.
        std::optional<Vec2> LastCenter;
        Shape Now;
        /// For a trigger: the solid colliders that are in it.
        std::vector<Handle<Collider>> Inside;

        Vec2 Motion() const { return LastCenter ? Now.Center - *LastCenter : Vec2{0}; }
        /// The upright box that it covers on its way through the step.
        Rect Swept() const;
    };
    /// A solid collider as its step's contacts are looked for: most triggers are nowhere near most solids, which
    /// the boxes of their ways settle before anything is swept.
    struct Solid {
        Rect Swept;
        const Entry* Of;
    };
    struct Contact {
        float Time;
        Handle<Collider> Trigger;
        Handle<Collider> Solid;
    };

    static void FindContacts(Entry& trigger, std::span<const Solid> solids, std::vector<Contact>& contacts);

    std::vector<Entry> _entries;
};

} // namespace cinderline
