#pragma once

#include <exception>
#include <functional>
#include <stop_token>
#include <thread>

namespace cinderline {

/// Hears of exceptions that nobody caught, for as long as it lives. There is one at a time.
class FailureHooks {
public:
    /// Called on the thread that failed.
    using Handler = std::function<void(const std::exception&)>;

    /// The process ends as soon as `unhandledException` returns; after `unobservedTask` it goes on.
    FailureHooks(Handler unhandledException, Handler unobservedTask);
    ~FailureHooks();
    FailureHooks(const FailureHooks&) = delete;
    FailureHooks& operator=(const FailureHooks&) = delete;

private:
    std::terminate_handler _previous;
};

/// Runs the task on a thread of its own. An exception that escapes it goes to the unobserved-task hook.
std::jthread StartBackgroundTask(std::function<void(std::stop_token)> task);

} // namespace cinderline
