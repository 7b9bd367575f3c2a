#pragma once

#include "engine/core/Provided.h"
#include "engine/scene/Node.h"

#include <array>

namespace cinderline {

/// State that all components of a kind share within one scene, with its place in the frame.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// First in the frame: input.
    virtual void BeginFrame() {}
    /// After each round of fixed updates: physics.
    virtual void FixedStep() {}
    /// When everything has moved: layout.
    virtual void EndFrame() {}
};

/// A tree of nodes and the frame that drives it. It needs a provided `Clock`, and provides itself.
class Scene {
public:
    Scene();
    ~Scene();

    Node& Root() { return _root; }
    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.Scale = scale; }
    /// How many nodes have been made so far, destroyed ones included.
    long NodesMade() const { return _nodesMade; }

    /// Runs one frame, as long as the clock has moved since the last. Drawing is a separate matter.
    void Step();
    void SetAppPaused(bool paused);
    void Quit();

    /// The scene's one `T`, made on first use from `Scene&` or from nothing.
    template <std::derived_from<SceneSystem> T>
    T& System() {
        for (const auto& system : _systems)
            if (typeid(*system) == typeid(T))
                return static_cast<T&>(*system);
        std::unique_ptr<T> made;
        if constexpr (std::constructible_from<T, Scene&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        return static_cast<T&>(*_systems.emplace_back(std::move(made)));
    }

    /// The first `T` in the tree, hidden or not, or null.
    template <class T>
    T* Find() const {
        const auto all = _root.GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Node;

    void AdvanceTime();
    void Enlist(Component& component);
    void StartPending();
    void Run(Phase phase, void (Component::*callback)());
    void RunSystems(void (SceneSystem::*callback)());
    void Broadcast(const std::function<void(Component&)>& callback);
    void FreeDestroyed();

    Provide<Scene> _provided{*this};
    FrameTime _time;
    double _fixedBacklog = 0;
    long _nodesMade = 0;
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    Node _root{*this, "Scene"};
    std::vector<std::shared_ptr<void>> _destroyed;
    std::vector<Handle<Component>> _unstarted;
    std::array<std::vector<Component*>, PhaseCount> _listed;
    Scheduler _scheduler{_time};
};

} // namespace cinderline
