/*
 * Runs the frame: it advances time, then calls systems, components and routines in a fixed order.
 * Components are visited through one list per phase, which Enlist fills on activation and
 * FreeDestroyed prunes at the end of the frame. In between these lists only grow and destroyed
 * objects keep their memory, so callbacks may add, hide or destroy as they like while a list is
 * being read.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"

namespace cinderline {

Scene::Scene() {
    _time.Real = RealTime();
}

Scene::~Scene() {
    // Everything falls silent before anything goes, so that no callback meets half a scene.
    _root.SetActive(false);
    _scheduler.Clear();
    _root.DestroyChildren();
}

void Scene::Step() {
    AdvanceTime();
    StartPending();
    RunSystems(&SceneSystem::BeginFrame);
    // What is left over carries on to the next frame: with 0.005 left and a frame of 0.05, two
    // rounds run and 0.015 remains.
    for (_fixedBacklog += _time.Delta; _fixedBacklog >= FrameTime::FixedDelta; _fixedBacklog -= FrameTime::FixedDelta) {
        Run(Phase::FixedUpdate, &Component::FixedUpdate);
        RunSystems(&SceneSystem::FixedStep);
    }
    Run(Phase::Update, &Component::Update);
    _scheduler.ResumeDue();
    Run(Phase::Animate, &Component::Animate);
    Run(Phase::LateUpdate, &Component::LateUpdate);
    _scheduler.ResumeAtEndOfFrame();
    RunSystems(&SceneSystem::EndFrame);
    FreeDestroyed();
}

void Scene::SetAppPaused(bool paused) {
    Broadcast([paused](Component& component) { component.AppPaused(paused); });
}

void Scene::Quit() {
    Broadcast(&Component::AppQuit);
}

void Scene::AdvanceTime() {
    const double now = RealTime();
    // A stall of 2 seconds counts as 0.125. `Real` still takes the full time, so the rest is
    // dropped, not caught up later.
    _time.UnscaledDelta = std::min(static_cast<float>(now - _time.Real), FrameTime::MaxDelta);
    _time.Delta = _time.UnscaledDelta * _time.Scale;
    _time.Game += _time.Delta;
    _time.Real = now;
    ++_time.Frame;
}

void Scene::Enlist(Component& component) {
    if (!component._started)
        _unstarted.emplace_back(&component);
    // A component hidden and shown again within a frame is still listed, and a second entry would
    // call it twice.
    for (std::size_t phase = 0; phase < PhaseCount; ++phase)
        if (component._phases[phase] && !component._listedIn[phase])
            _listed[phase].push_back(&component);
    component._listedIn = component._phases;
}

void Scene::StartPending() {
    // Start may activate others; they join the end of the list and start in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // One hidden before its start is dropped here, and Enlist notes it again when it is next
        // shown.
        if (component && component->_active && !std::exchange(component->_started, true))
            Guarded([&] { component->Start(); });
    }
    _unstarted.clear();
}

void Scene::Run(Phase phase, void (Component::*callback)()) {
    StartPending();
    const auto& listed = _listed[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Component* component = listed[i];
        // A component first activated during this loop is listed but not started, so it waits for
        // the next phase.
        if (component->_active && component->_started)
            Guarded([&] { (component->*callback)(); });
    }
}

void Scene::RunSystems(void (SceneSystem::*callback)()) {
    for (std::size_t i = 0; i < _systems.size(); ++i)
        Guarded([&] { (*_systems[i].*callback)(); });
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) {
    for (Component* component : _root.GetAllInChildren<Component>())
        if (component->_active)
            Guarded([&] { callback(*component); });
}

void Scene::FreeDestroyed() {
    _scheduler.DropStopped();
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        std::erase_if(_listed[phase], [phase](Component* component) {
            // Clearing the bit along with the entry lets Enlist list the component again later.
            component->_listedIn[phase] = component->_active;
            return !component->_active;
        });
    }
    // Only now, as the lists above have let go of their bare pointers: retired components are
    // inactive, so none of them is left there.
    _destroyed.clear();
}

} // namespace cinderline
