/*
 * Holds the started routines and resumes each when its wait is over. Start runs a routine at once
 * up to its first wait; from then on ResumeWaiting goes through the list in the order of starting.
 * Ending, failing and being stopped all come down to one flag, and DropStopped removes the flagged
 * ones after the loop, never during it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"

namespace cinderline {

struct RunningRoutine {
    Routine Body;
    bool Stopped = false;
    Wait Waiting;
    long DueFrame = 0;
    // Game seconds for `Seconds`, real seconds for `RealSeconds`; without meaning for the other
    // waits.
    double DueTime = 0;
};

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->Stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock())
        routine->Stopped = true;
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    std::erase_if(ownersRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    ownersRoutines.emplace_back(running);
    _routines.push_back(running);
    // Runs after both lists know the routine, so that its first stretch can already stop all
    // routines of its owner, itself included.
    Resume(*running);
    return RoutineHandle{running};
}

void Scheduler::ResumeWaiting(bool atEndOfFrame) {
    if (atEndOfFrame)
        _endedFrame = _time.Frame;
    // Routines started meanwhile are appended, and none of them can be due yet.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        // Refers to the routine itself, not to its place in the list, which may move when others
        // are started.
        RunningRoutine& routine = *_routines[i];
        if (std::holds_alternative<EndOfFrame>(routine.Waiting) == atEndOfFrame && IsDue(routine))
            Resume(routine);
    }
    DropStopped();
}

void Scheduler::DropStopped() {
    std::erase_if(_routines, [](const auto& routine) { return routine->Stopped; });
}

bool Scheduler::IsDue(const RunningRoutine& routine) const {
    // Frame times that add up to a wait exactly must not miss it by a rounding error.
    constexpr double Tolerance = 1e-6;
    // The frame is checked first, so even a wait of zero seconds lasts until the next frame.
    if (routine.Stopped || _time.Frame < routine.DueFrame)
        return false;
    if (std::holds_alternative<Seconds>(routine.Waiting))
        return _time.Game + Tolerance >= routine.DueTime;
    if (std::holds_alternative<RealSeconds>(routine.Waiting))
        return _time.Real + Tolerance >= routine.DueTime;
    return true;
}

void Scheduler::Resume(RunningRoutine& routine) {
    const Wait* wait = nullptr;
    Guarded([&] { wait = routine.Body.Resume(routine.Stopped); });
    // `wait` stays null when the body throws, and is null too when it has ended.
    if (!wait) {
        routine.Stopped = true;
        return;
    }
    routine.Waiting = *wait;
    // In frame 7, a wait for its end made during Update is due in 7. Made again while the ends are
    // handled, it is due in 8, as `_endedFrame` is already 7.
    routine.DueFrame = std::holds_alternative<EndOfFrame>(*wait) ? _endedFrame + 1 : _time.Frame + 1;
    // Game time stands still within a frame but real time does not, so a real wait counts from the
    // clock's present reading.
    if (const auto* seconds = std::get_if<Seconds>(wait))
        routine.DueTime = _time.Game + seconds->Value;
    else if (const auto* realSeconds = std::get_if<RealSeconds>(wait))
        routine.DueTime = RealTime() + realSeconds->Value;
}

} // namespace cinderline
