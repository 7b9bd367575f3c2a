/*
 * Buffers engine log entries in memory and writes them, followed by a device header, to a file
 * when an exception counts as a crash or when saving is asked for. Escaped exceptions are first
 * turned into log entries, so hooks, engine log and OnLog form one path to a report. OnLog stores
 * the entry and saves the report but only counts the crash; Update later raises AppCrash from that
 * count. One mutex guards the buffer and the record of recent crashes.
 */
#include "services/CrashReportManager.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "platform/DeviceInformation.h"
#include "platform/Files.h"
#include "platform/backend/BackendClient.h"
#include "platform/push/PushClient.h"
#include "platform/web/WebRequests.h"
#include "services/DebugManager.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

constexpr std::size_t SeparatorLength = 78;
/// The same exception again within this time is still the same crash.
constexpr double RepeatSeconds = 1;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string UtcText() {
    return FormatUtc("%m/%d/%Y %H:%M:%S", Now());
}

std::string EntryText(const LogEntry& entry) {
    std::string text = fmt::format("{} at {}\n{}\n", NameOf(entry.Kind), UtcText(), entry.Message);
    if (entry.Kind != LogKind::Log)
        text += fmt::format("--->\n{}--- End of stack trace ---\n", entry.StackTrace);
    return text + '\n';
}

std::string DeviceHeader(const AppInformation& app, const DeviceFacts& device) {
    return fmt::format("GameName: {}\nBuildVersion: {}\nDeviceID: {}\nLanguage: {}\nOperationSystem: {}\n"
                       "DeviceModel: {}\nCPU: {}\nSystemMemory: {}\nGPU: {}\nGraphicsMemory: {}\n",
                       app.ProductName, app.Version, device.UniqueIdentifier, device.LanguageName,
                       device.OperatingSystem, device.Model, device.ProcessorName, device.SystemMegabytes,
                       device.GraphicsName, device.GraphicsMegabytes);
}

/// The engine log hands the entry on to the reporter, so the failure makes one report.
void ProcessException(const std::exception& failure, std::string_view source) {
    // typeid on the reference gives the type actually thrown, which the runtime_error wrapper
    // would otherwise hide.
    EngineLog::Exception(
        std::runtime_error(fmt::format("{} ---> {}\n{}", source, failure.what(), Demangle(typeid(failure).name()))));
}

void OnUnhandledException(const std::exception& failure) {
    ProcessException(failure, "Unhandled exception");
}

void OnUnobservedTaskException(const std::exception& failure) {
    if (!dynamic_cast<const WebRequestError*>(&failure))
        ProcessException(failure, "Unobserved task exception");
}

} // namespace

CINDERLINE_COMPONENT(CrashReportManager);

void CrashReportManager::Create() {
    const AppInformation& app = Provided<AppInformation>();
    _crashFolder = app.DataFolder / "Crashes";
    _logsFolder = app.DataFolder / "Logs";
    _additionalInfo = DeviceHeader(app, Provided<DeviceInformation>().Facts());
    // Folders and header must be set by now, since the first entry may already cause a report. The
    // hooks come after, because what they catch arrives through this subscription.
    _subscription.emplace([this](const LogEntry& entry) { OnLog(entry); });
    _hooks.emplace(OnUnhandledException, OnUnobservedTaskException);
}

void CrashReportManager::Dispose() {
    _hooks.reset();
    _subscription.reset();
}

void CrashReportManager::Update() {
    // The count is taken and zeroed in one atomic step, so a crash counted meanwhile is kept for
    // the next frame.
    for (int crashes = _untoldCrashes.exchange(0); crashes > 0; --crashes)
        AppCrash();
}

bool CrashReportManager::ShouldCrash(const LogEntry& entry) {
    return entry.Kind == LogKind::Exception && !Contains(entry.StackTrace, PushClient::Name) &&
           !Contains(entry.Message, BackendError::Name) && !Contains(entry.Message, "grpc");
}

void CrashReportManager::SaveClientLogs() {
    DebugManager::LogMessage(Log::Game, "saving logs to " + _logsFolder.string());
    SaveReport(_logsFolder, false);
}

void CrashReportManager::OnLog(const LogEntry& entry) {
    const bool isCrash = ShouldCrash(entry);
    std::unique_lock lock(_locker);
    const bool needsReport = isCrash && !IsRepeat(entry);
    // Trimming before the append keeps the newest entry whole. It is skipped ahead of a report,
    // which empties the buffer once written.
    if (!needsReport)
        Trim();
    _log += EntryText(entry);
    // SaveReport locks the same mutex, which is not recursive.
    lock.unlock();

    if (needsReport)
        SaveReport(_crashFolder, true);
    // A repeat writes no file but is still counted.
    if (isCrash)
        ++_untoldCrashes;
}

void CrashReportManager::Trim() {
    // Cuts at a line end, so slightly more than the excess may go. At 256100 characters the search
    // starts at index 99; a newline at 150 removes 151 characters, and one at 99 leaves exactly
    // 256000. Each entry ends in a newline, so one is found.
    if (_log.size() > LogLength)
        _log.erase(0, _log.find('\n', _log.size() - LogLength - 1) + 1);
}

// A fault in a per-frame callback throws again every frame, and would fill the disk with copies of one report.
bool CrashReportManager::IsRepeat(const LogEntry& crash) {
    const double now = RealTime();
    std::erase_if(_recentCrashes, [now](const auto& recent) { return now - recent.second > RepeatSeconds; });
    // insert_or_assign yields false when the key was already there, which means a repeat. It also
    // renews the time: throws at 0, 0.6 and 1.2 seconds make one report, as no gap exceeds a
    // second. The caller must hold the lock.
    return !_recentCrashes.insert_or_assign(crash.Message + crash.StackTrace, now).second;
}

void CrashReportManager::SaveReport(const std::filesystem::path& folder, bool clear) {
    try {
        const std::scoped_lock lock(_locker);
        WriteNewFile(folder / FormatTime("log_%Y-%m-%d %H.%M.%S.txt", LocalNow()), _log + ExtraInformation());
        // Reached only after a successful write, so a failed one leaves the text for a later
        // report.
        if (clear)
            _log.clear();
    } catch (const std::exception& failure) {
        EngineLog::Error(fmt::format("Failed on saving log: {}", failure.what()));
    }
}

std::string CrashReportManager::ExtraInformation() const {
    return fmt::format("{}\nUTC Time: {}\n{}", std::string(SeparatorLength, '-'), UtcText(), _additionalInfo);
}

} // namespace cinderline
