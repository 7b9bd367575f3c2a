#pragma once

#include "engine/scene/Routine.h"
#include "platform/Futures.h"

namespace cinderline {

/// Waits a frame at a time until the task has ended, well or badly. The task must outlive the wait.
template <class T>
Routine Finished(const std::future<T>& task) {
    while (!IsReady(task))
        co_await NextFrame{};
}

} // namespace cinderline
