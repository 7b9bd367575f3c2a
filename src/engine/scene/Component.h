#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Scheduler.h"

#include <bitset>
#include <functional>

namespace cinderline {

class Fields;
class Node;
class Scene;

/// The callbacks that come every frame. A component is only visited for those it overrides.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr std::size_t PhaseCount = 4;
using Phases = std::bitset<PhaseCount>;

/// One behaviour or look of a node.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *_node; }
    Scene& GetScene() const;
    /// Whether it has been created and its node and all that node's parents are active.
    bool IsActive() const { return _active; }
    /// This frame's game time, and the same without the time scale.
    float DeltaTime() const;
    float UnscaledDeltaTime() const;

    /// Runs the routine up to its first wait. It ends when this component is deactivated or destroyed; on an
    /// inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls back after that much game time, unless stopped like any routine.
    RoutineHandle CallAfter(float seconds, std::function<void()> callback);
    void StopAllRoutines();

    /// Names the authored fields. References resolve here, but their targets may not have been read yet.
    virtual void Describe(Fields&) {}
    /// Components with a higher order are created after the others of their scene or template.
    virtual int CreationOrder() const { return 0; }

    /// Runs once, on hidden nodes too, when the whole scene or template has been read.
    virtual void Create() {}
    virtual void Activated() {}
    /// Runs once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// For animation and particles: after updates and routines, before late updates.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void Deactivated() {}
    virtual void Destroyed() {}
    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppQuit() {}

private:
    friend class Node;
    friend class Scene;

    Node* _node = nullptr;
    Phases _phases;
    Phases _listedIn;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    std::vector<RoutineHandle> _routines;
};

/// The phases whose callback `T` or one of its bases overrides, publicly or not.
template <class T>
Phases PhasesOf() {
    using Inherited = void (Component::*)();
    constexpr bool fixedUpdate = !requires {
        { &T::FixedUpdate } -> std::same_as<Inherited>;
    };
    constexpr bool update = !requires {
        { &T::Update } -> std::same_as<Inherited>;
    };
    constexpr bool animate = !requires {
        { &T::Animate } -> std::same_as<Inherited>;
    };
    constexpr bool lateUpdate = !requires {
        { &T::LateUpdate } -> std::same_as<Inherited>;
    };
    return Phases{}.set(0, fixedUpdate).set(1, update).set(2, animate).set(3, lateUpdate);
}

} // namespace cinderline
