#include "game/Game.h"

#include "data/StorageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "services/CelvoManager.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

/// Over every other popup.
constexpr int CrashPopupOrder = 100;

/// Unlike the log categories, this works before the configuration has loaded.
void LogLifecycle(std::string_view text) {
    EngineLog::Info(fmt::format("{} [Game] {}", FormatTime("%H:%M:%S", LocalNow()), text));
}

} // namespace

void Game::AppPaused(bool paused) {
    if (paused)
        OnAppPaused();
    else if (_lastPausedTime)
        OnAppResumed();
}

void Game::OnAppPaused() {
    _lastPausedTime = Now();
    if (_allLoaded) {
        SaveWithPlayTime();
        NotificationManager::Instance().Shedule();
    }
    LogLifecycle(fmt::format("app paused, launch time {} seconds", ForegroundSeconds()));
    _inBackground = true;
}

void Game::OnAppResumed() {
    _inBackground = false;
    _launchTime = Now();
    if (_allLoaded)
        TakeNotificationIntent();
    const std::chrono::duration<double> away = Now() - *_lastPausedTime;
    LogLifecycle(fmt::format("app resumed after {} seconds", away.count()));
}

void Game::AppQuit() {
    // Saving any earlier would put a blank record in the place of the player's.
    if (!_recordLoaded)
        return;
    SaveWithPlayTime();
    LogLifecycle(fmt::format("app quit, launch time {} seconds", ForegroundSeconds()));
}

void Game::OnAppCrash() {
    // Not through `OnPause`: nothing may run on until the player has read this and the game has been reset.
    GetScene().SetTimeScale(0);
    SoundManager::Instance().SetPauseSound(true);
    Controller->ShowMessagePopup(
        "Error", "Something is wrong. Need restart the game. Contact the developers for a report",
        [this] { ResetGame(); }, CrashPopupOrder);
}

void Game::TakeNotificationIntent() {
    NotificationManager& notifications = NotificationManager::Instance();
    if (const PushType opened = notifications.CheckIntentData(); opened != PushType::None)
        CelvoManager::Instance().SendPushSent(opened);
    notifications.CancelAll();
}

int Game::ForegroundSeconds() const {
    // A stretch that a pause has ended is counted already.
    const auto stretch = std::chrono::duration_cast<std::chrono::seconds>(Now() - _launchTime);
    return _inBackground ? 0 : std::max(static_cast<int>(stretch.count()), 0);
}

void Game::SaveWithPlayTime() {
    Player& player = StorageManager::Player();
    player.SetTotalGameTime(player.TotalGameTime() + ForegroundSeconds());
    StorageManager::SaveStorage();
}

} // namespace cinderline
