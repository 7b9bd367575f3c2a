#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace cinderline {

enum class LogKind { Error, Assert, Warning, Log, Exception };
CINDERLINE_ENUM_NAMES(LogKind, Error, Assert, Warning, Log, Exception)

struct LogEntry {
    LogKind Kind;
    std::string Message;
    /// One call a line; empty for plain `Log` entries.
    std::string StackTrace;
};

/// The one log of the process, written to standard error. Safe on any thread.
class EngineLog {
public:
    static void Info(std::string_view message) { Write(LogKind::Log, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }
    static void Write(LogKind kind, std::string_view message);

    /// Logs "Type: what" with the stack of this thread's last throw, so it belongs in the handler.
    static void Exception(const std::exception& exception);
    /// The stack at this thread's last throw.
    static std::string ThrowTrace();

    /// Calls a listener with every entry for as long as it lives: on the logging thread, one entry at a time.
    /// The listener may log in turn.
    class Subscription {
    public:
        explicit Subscription(std::function<void(const LogEntry&)> listener);
        ~Subscription();
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        ListenerId _id;
    };

    /// Whether plain `Log` entries go to standard error too; the other kinds always do.
    static void SetVerbose(bool verbose);
};

/// Runs one callback so that a fault in it is logged and the frame goes on.
void Guarded(auto&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        EngineLog::Exception(exception);
    }
}

} // namespace cinderline
