/*
 * Filters the game's log by category and keeps the choice of categories in the saved debug bits.
 * Initialize turns those bits into switch positions and a mask, then listens to the switches; a
 * later change updates both the saved bits and the mask. LogMessage tests only the atomic mask
 * before passing a line to the engine log.
 */
#include "services/DebugManager.h"

#include "data/StorageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "services/CrashReportManager.h"
#include "services/DebugOptions.h"

#include <fmt/format.h>

#include <atomic>

namespace cinderline {
namespace {

/// A category that can be switched. Its bit among the saved debug bits is set when it differs from its default.
struct SwitchedCategory {
    Log Category;
    int Bit;
    bool OnByDefault;
    DebugSwitch DebugOptions::*Switch;
};

constexpr SwitchedCategory SwitchedCategories[] = {
    {Log::Storage, 2, true, &DebugOptions::ShowStorageLog},
    {Log::FMOD, 4, false, &DebugOptions::ShowSoundLog},
    {Log::Celvo, 8, true, &DebugOptions::ShowCelvoLog},
    {Log::FB, 16, true, &DebugOptions::ShowFBLog},
};

/// A bit for each category that is on.
std::atomic<unsigned> logTypes = 0;

unsigned MaskOf(Log category) {
    return 1U << static_cast<unsigned>(category);
}

void SetCategory(Log category, bool on) {
    if (on)
        logTypes |= MaskOf(category);
    else
        logTypes &= ~MaskOf(category);
}

void OnSwitched(const SwitchedCategory& switched, bool on) {
    // Storage is on by default, so switching it off sets bit 2 and switching it on clears it.
    // Sound is the reverse: on sets bit 4.
    const int others = StorageManager::DebugSettings() & ~switched.Bit;
    StorageManager::SetDebugSettings(on == switched.OnByDefault ? others : others | switched.Bit);
    SetCategory(switched.Category, on);
}

void OnFunction(int fnc) {
    if (fnc == DebugOptions::SaveLogsFunction)
        CrashReportManager::Instance().SaveClientLogs();
}

} // namespace

void DebugManager::Initialize(const Component& game) {
    DebugOptions& options = DebugOptions::Current();
    // Removing first keeps a second Initialize for the same component from doubling the handler.
    options.Function.Remove(&game);
    options.Function.Add(&game, OnFunction);

    for (const SwitchedCategory& switched : SwitchedCategories) {
        // On when the default is on and the bit is clear, or the default is off and the bit is
        // set. Saved bits of 6 turn storage off and sound on.
        const bool on = switched.OnByDefault == ((StorageManager::DebugSettings() & switched.Bit) == 0);
        DebugSwitch& control = options.*switched.Switch;
        control.Changed.Remove(&game);
        // Set raises Changed, so the handler is added afterwards; otherwise loading would write
        // the settings back.
        control.Set(on);
        control.Changed.Add(&game, [&switched](bool value) { OnSwitched(switched, value); });
        SetCategory(switched.Category, on);
    }
    // These have no switch and no saved bit.
    for (const Log alwaysOn : {Log::Game, Log::FCM, Log::GEO, Log::Notify})
        SetCategory(alwaysOn, true);
}

void DebugManager::Clear() {
    logTypes = 0;
}

void DebugManager::LogMessage(Log owner, std::string_view msg) {
    if (logTypes & MaskOf(owner))
        EngineLog::Info(fmt::format("{} [{}] {}", FormatTime("%H:%M:%S", LocalNow()), NameOf(owner), msg));
}

} // namespace cinderline
