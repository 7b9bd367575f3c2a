/*
 * Takes the game from launch to a playable scene, and back to one on a reset. StartUp loads the
 * configuration first, since the scroll speeds come from it, then the saved record, the sound
 * banks and the backend, moving the loading bar as it goes. LoadGame builds the depot or the first
 * tutorial battle and starts the fuel timer and the enemy check. ResetGame stops the running
 * routines, saves and goes through LoadGame again. _recordLoaded and _allLoaded tell the pause and
 * quit handlers how far loading has come.
 */
#include "game/Game.h"

#include "game/TutorialManager.h"
#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/ConfigData.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "services/CelvoManager.h"
#include "services/CrashReportManager.h"
#include "services/DebugManager.h"
#include "services/FCMManager.h"
#include "services/FacebookManager.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "world/train/Train.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

// A load state of 3 shows as 30 percent.
constexpr int PercentPerLoadState = 10;
constexpr int ConfigurationLoadedPercent = 85;
constexpr int SoundLoadedPercent = 90;
constexpr int LoadedPercent = 100;
// Real seconds to wait for the backend before start-up goes on without it.
constexpr float BackendPatience = 5;
/// Lets the button's press show before the world goes.
constexpr float ResetDelay = 0.2f;

} // namespace

CINDERLINE_COMPONENT(Game);

void Game::Describe(Fields& fields) {
    fields.Required("Controller", Controller);
    fields.Required("LevelRoot", LevelRoot);
    fields.Required("PoolRoot", PoolRoot);
}

void Game::Create() {
    _launchTime = Now();
    Controller->Initialize();
    TutorialManager::Instance().Initialize();
    FCMManager::Instance().Initialize();
    Controller->DoCommand(UICommand::HideAll, 0);
    CrashReportManager::Instance().AppCrash.Add(this, &Game::OnAppCrash);
}

cinderline::Train* Game::Train() const {
    return _train.Get();
}

Routine Game::StartUp() {
    const double loadTimeAll = RealTime();
    Controller->SetIsInput(false);
    Controller->ShowLoading();
    co_await Controller->FadeOut();
    co_await LoadConfiguration();

    Controller->UpdateLoading(ConfigurationLoadedPercent);
    Controller->TouchScrollSpeed = LoadManager::Config()->touchScrollSpeed;
    Controller->LevelScrollSpeed = LoadManager::Config()->levelScrollSpeed;
    StorageManager::LoadStorage();
    // Raised only after the record is in memory, because AppQuit saves as soon as this is set.
    _recordLoaded = true;
    NotificationManager::Instance().Initialize();
    co_await SoundManager::Instance().LoadSoundBanks();

    Controller->UpdateLoading(SoundLoadedPercent);
    co_await ConnectBackend();
    CountLaunch();

    CelvoManager::Instance().SendUserSignIn();
    Controller->SetIsInput(true);
    CelvoManager::Instance().SendLoadingStep(LoadingStep::TotalLoadingTime, true, loadTimeAll);
    // Rounded to hundredths for the log: 3.14159 becomes 3.14.
    const double seconds = std::round((RealTime() - loadTimeAll) * 100) / 100;
    DebugManager::LogMessage(Log::Game, fmt::format("full load time {} seconds", seconds));
    Controller->UpdateLoading(LoadedPercent);
    _allLoaded = true;
    TakeNotificationIntent();
}

Routine Game::LoadConfiguration() {
    StorageManager::LoadDebugSettings();
    // Started as a routine of its own rather than awaited, so that the loop below can move the
    // loading bar while it runs.
    StartRoutine(LoadManager::Initialize(*PoolRoot));
    while (!LoadManager::Inited()) {
        Controller->UpdateLoading(LoadManager::LoadState() * PercentPerLoadState);
        co_await NextFrame{};
    }
    DebugManager::Initialize(*this);
}

Routine Game::ConnectBackend() {
    CelvoManager& backend = CelvoManager::Instance();
    const double loadTime = RealTime();
    backend.Initialize();
    // Ends at the connection or when the patience runs out, whichever is first. It counts unscaled
    // time, so the time scale cannot stretch the wait. A timeout is reported, but does not stop
    // start-up.
    for (float left = BackendPatience; left > 0 && !backend.CelvoConnected(); left -= UnscaledDeltaTime())
        co_await NextFrame{};
    if (!backend.CelvoConnected())
        backend.SendLoadingStep(LoadingStep::CelvoConnect, false, loadTime);
}

void Game::CountLaunch() {
    // A launch number of zero marks a new player record; otherwise the launch is counted here.
    if (StorageManager::Player().LaunchNumber == 0) {
        StorageManager::InitFirstLaunch();
        FacebookManager::Instance().LogAppInstallEvent();
        CelvoManager::Instance().SendUserCreated();
    } else {
        ++StorageManager::Player().LaunchNumber;
        FacebookManager::Instance().Initialize();
    }
}

void Game::LoadGame() {
    StartRoutine(LoadGame(false));
}

// With fullReset the old world is cleared behind a fade before the new one is built. Both paths
// end by starting the standing routines, which a reset has stopped beforehand.
Routine Game::LoadGame(bool fullReset) {
    StorageManager::LoadLevels();
    if (fullReset) {
        OnPause(false);
        co_await Controller->FadeIn();
        _endLevel = false;
        _isStarted = false;
        Controller->SetIsInput(true);
        ClearWorld();
        Controller->DoCommand(UICommand::HideAll, 0);
    }
    // Reads the tutorial step back from the record, so it has to come before Check below.
    TutorialManager::Instance().ReInit();

    const ConfigData& config = *LoadManager::Config();
    if (!IsFirstTutorialBattle()) {
        co_await LoadDepot(UICommand::ShowDepot);
    } else {
        co_await Controller->PlayVideo(config.tutorialIntro);
        co_await LoadLevel(config.tutorial0Level ? config.tutorial0Level->index : 0);
        TutorialManager::Instance().Check(false);
    }

    Controller->SetIsInput(true);
    StartRoutine(TimeUpdater());
    StartRoutine(CheckEnemies());
}

void Game::ClearWorld() {
    ClearLevelRoot();
    ReleaseTrain();
    KillAllEnemies();
}

void Game::ResetGame() {
    // Must come before OnPause(false), which would otherwise bring back the shifted time scale
    // instead of the normal one.
    EndTimeShift();
    OnPause(false);
    Controller->SetIsInput(false);
    StartRoutine(ResetCoroutine());
}

Routine Game::ResetCoroutine() {
    co_await RealSeconds{ResetDelay};
    ResetGameInternal();
}

void Game::ResetGameInternal() {
    SoundManager& sound = SoundManager::Instance();
    // Read before StopAll silences the music; LoadLevel resumes the track from this position.
    if (sound.LevelMusicEmitter && sound.LevelMusicEmitter->IsPlaying())
        _lastLevelMusicPosition = sound.GetPlayPosition(sound.LevelMusicEmitter);
    // The fuel timer, the enemy check, the waves, the leave routine, the ability effects and any load.
    StopAllRoutines();
    sound.StopAll();
    StorageManager::SaveStorage();
    KillAllEnemies();
    // Makes checkpoints and broken enemies count for nothing until LoadGame has faded out the old
    // world and lowers the flag.
    _endLevel = true;
    // Started after StopAllRoutines, which would otherwise stop this load too.
    StartRoutine(LoadGame(true));
}

} // namespace cinderline
