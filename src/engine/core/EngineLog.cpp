/*
 * Sends each entry through one locked path, which prints it to standard error and then raises an
 * event for the subscribed listeners. Subscriptions take the same lock to join and leave.
 */
#include "engine/core/EngineLog.h"

#include "engine/core/StackTrace.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace cinderline {
namespace {

// Recursive because listeners run with the lock held: one that logs or subscribes in turn would
// deadlock on a plain mutex.
std::recursive_mutex logMutex;
Event<const LogEntry&> written;
std::atomic<bool> isVerbose = true;

void Publish(const LogEntry& entry) {
    const std::scoped_lock lock(logMutex);
    if (entry.Kind != LogKind::Log) {
        // Only exceptions print their trace; for errors, asserts and warnings it reaches listeners
        // alone.
        const std::string_view trace = entry.Kind == LogKind::Exception ? entry.StackTrace : std::string_view{};
        std::fputs(fmt::format("{}: {}\n{}", NameOf(entry.Kind), entry.Message, trace).c_str(), stderr);
    } else if (isVerbose) {
        std::fputs((entry.Message + '\n').c_str(), stderr);
    }
    // Listeners also get the plain entries that a quiet log does not print.
    written(entry);
}

} // namespace

void EngineLog::Write(LogKind kind, std::string_view message) {
    Publish({kind, std::string(message), kind == LogKind::Log ? "" : StackTrace::Here().ToString()});
}

void EngineLog::Exception(const std::exception& exception) {
    Publish({LogKind::Exception, Demangle(typeid(exception).name()) + ": " + exception.what(), ThrowTrace()});
}

std::string EngineLog::ThrowTrace() {
    return StackTrace::LastThrow().ToString();
}

void EngineLog::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

EngineLog::Subscription::Subscription(std::function<void(const LogEntry&)> listener) {
    const std::scoped_lock lock(logMutex);
    _id = written.Add(std::move(listener));
}

EngineLog::Subscription::~Subscription() {
    // Waits until an entry being delivered on another thread is done.
    const std::scoped_lock lock(logMutex);
    written.Remove(_id);
}

} // namespace cinderline
