/*
 * Gives a component the time of its scene and ties its routines to its life.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace cinderline {
namespace {

// The callback is taken by value, so it lives in the coroutine's frame during the wait.
Routine Delayed(float seconds, std::function<void()> callback) {
    co_await Seconds{seconds};
    callback();
}

} // namespace

Scene& Component::GetScene() const {
    return _node->GetScene();
}

float Component::DeltaTime() const {
    return GetScene().Time().Delta;
}

float Component::UnscaledDeltaTime() const {
    return GetScene().Time().UnscaledDelta;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !_node->IsActiveInTree())
        return {};
    return GetScene()._scheduler.Start(std::move(routine), _routines);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> callback) {
    return StartRoutine(Delayed(seconds, std::move(callback)));
}

// Stopping only sets a flag, so a routine may call this on its own component and runs on to its
// next wait.
void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
}

} // namespace cinderline
