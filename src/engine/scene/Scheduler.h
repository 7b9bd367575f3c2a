#pragma once

#include "engine/scene/FrameTime.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace cinderline {

struct RunningRoutine;

/// Refers to a started routine or a delayed call. Harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Resumes routines when their waits are over, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const FrameTime& time) : _time(time) {}

    /// Lists the routine among its owner's and runs it up to its first wait.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines);
    void ResumeDue() { ResumeWaiting(false); }
    void ResumeAtEndOfFrame() { ResumeWaiting(true); }
    /// Ends the routines that were stopped since they last ran, which may still hold what their owner lent them.
    void DropStopped();
    void Clear() { _routines.clear(); }

private:
    void ResumeWaiting(bool atEndOfFrame);
    bool IsDue(const RunningRoutine& routine) const;
    void Resume(RunningRoutine& routine);

    const FrameTime& _time;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    /// The frame whose end-of-frame routines have begun to run.
    long _endedFrame = -1;
};

} // namespace cinderline
