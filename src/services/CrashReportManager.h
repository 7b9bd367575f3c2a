#pragma once

#include "engine/core/EngineLog.h"
#include "engine/scene/Singleton.h"
#include "platform/FailureHooks.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace cinderline {

/// Keeps the tail of the engine log, and writes it to a file when an exception gets loose or a developer asks.
class CrashReportManager final : public Component, public Singleton<CrashReportManager> {
public:
    /// Characters. The log may exceed this by its newest entry.
    static constexpr std::size_t LogLength = 256000;

    /// Raised on the main thread, once for each crash, whether or not its report could be written.
    Event<> AppCrash;

    /// Only an exception is a crash, and not one from the push or backend client: the game plays on without them.
    static bool ShouldCrash(const LogEntry& entry);

    void SaveClientLogs();
    /// Stops listening.
    void Dispose();

    /// Ahead of the rest of the scene, so as to hear of faults in its creation.
    int CreationOrder() const override { return -1; }
    void Create() override;
    void Update() override;
    void Destroyed() override { Dispose(); }

private:
    void OnLog(const LogEntry& entry);
    void Trim();
    bool IsRepeat(const LogEntry& crash);
    void SaveReport(const std::filesystem::path& folder, bool clear);
    std::string ExtraInformation() const;

    std::filesystem::path _crashFolder;
    std::filesystem::path _logsFolder;
    /// The device header.
    std::string _additionalInfo;

    /// The engine log holds its own lock while it calls us, so nothing may be logged under this one.
    std::mutex _locker;
    std::string _log;
    /// When each recent crash last happened.
    std::map<std::string, double> _recentCrashes;
    std::atomic<int> _untoldCrashes = 0;

    std::optional<EngineLog::Subscription> _subscription;
    std::optional<FailureHooks> _hooks;
};

} // namespace cinderline
