/*
 * Routes exceptions that nobody caught to two handlers shared by the whole process. Installing the
 * hooks replaces the terminate handler, which reports and then aborts; background tasks report on
 * their own thread, and the process continues. Without a handler the failure goes to the engine
 * log.
 */
#include "platform/FailureHooks.h"

#include "engine/core/EngineLog.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace cinderline {
namespace {

// Held while a handler runs, so that its owner cannot go away under it.
std::mutex handlersLock;
FailureHooks::Handler onUnhandledException;
FailureHooks::Handler onUnobservedTask;

void Report(const FailureHooks::Handler& handler, const std::exception& failure) {
    const std::scoped_lock lock(handlersLock);
    if (handler)
        handler(failure);
    else
        EngineLog::Exception(failure);
}

void RunAndReport(const FailureHooks::Handler& handler, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Report(handler, failure);
    } catch (...) {
        Report(handler, std::runtime_error("an exception of unknown type"));
    }
}

[[noreturn]] void Terminate() {
    // A further failure while reporting, such as a throwing handler, now aborts at once instead of
    // entering here again.
    std::set_terminate(std::abort);
    RunAndReport(onUnhandledException, [] {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
        throw std::logic_error("terminated without an exception");
    });
    std::abort();
}

} // namespace

FailureHooks::FailureHooks(Handler unhandledException, Handler unobservedTask)
    : _previous(std::set_terminate(Terminate)) {
    const std::scoped_lock lock(handlersLock);
    onUnhandledException = std::move(unhandledException);
    onUnobservedTask = std::move(unobservedTask);
}

FailureHooks::~FailureHooks() {
    // Restored before the handlers are cleared, so a later termination goes to the previous
    // handler.
    std::set_terminate(_previous);
    const std::scoped_lock lock(handlersLock);
    onUnhandledException = nullptr;
    onUnobservedTask = nullptr;
}

std::jthread StartBackgroundTask(std::function<void(std::stop_token)> task) {
    return std::jthread(
        [task = std::move(task)](std::stop_token stop) { RunAndReport(onUnobservedTask, [&] { task(stop); }); });
}

} // namespace cinderline
