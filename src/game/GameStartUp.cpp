#include "game/Game.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Clock.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"
#include "services/FCMManager.h"
#include "services/FacebookManager.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "ui/widgets/UIFade.h"
#include "ui/widgets/UILoadingScreen.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

constexpr int PercentPerLoadState = 10;
constexpr int ConfigurationLoadedPercent = 85;
constexpr int SoundLoadedPercent = 90;
constexpr float BackendPatience = 5;

} // namespace

CINDERLINE_COMPONENT(Game);

void Game::Describe(Fields& fields) {
    fields.Required("LoadingScreen", LoadingScreen);
    fields.Required("FadeScreen", FadeScreen);
    fields.Required("LevelRoot", LevelRoot);
    fields.Required("PoolRoot", PoolRoot);
    fields.Required("FirstScene", _firstScene);
}

void Game::Create() {
    _launchTime = Now();
    FCMManager::Instance().Initialize();
    FadeScreen->SetEnabled(true);
    LoadingScreen->OnStart.Add(this, [this] { StartRoutine(LoadGame()); });
}

Routine Game::StartUp() {
    const double loadTimeAll = RealTime();
    LoadingScreen->SetEnabled(true);
    co_await FadeScreen->FadeOut();
    co_await LoadConfiguration();

    LoadingScreen->SetProgress(ConfigurationLoadedPercent);
    StorageManager::LoadStorage();
    _recordLoaded = true;
    NotificationManager::Instance().Initialize();
    co_await SoundManager::Instance().LoadSoundBanks();

    LoadingScreen->SetProgress(SoundLoadedPercent);
    co_await ConnectBackend();
    CountLaunch();

    CelvoManager::Instance().SendUserSignIn();
    CelvoManager::Instance().SendLoadingStep(LoadingStep::TotalLoadingTime, true, loadTimeAll);
    const double seconds = std::round((RealTime() - loadTimeAll) * 100) / 100;
    DebugManager::LogMessage(Log::Game, fmt::format("full load time {} seconds", seconds));
    LoadingScreen->SetProgress(100);
    _allLoaded = true;
    TakeNotificationIntent();
}

Routine Game::LoadConfiguration() {
    StorageManager::LoadDebugSettings();
    StartRoutine(LoadManager::Initialize(*PoolRoot));
    while (!LoadManager::Inited()) {
        LoadingScreen->SetProgress(LoadManager::LoadState() * PercentPerLoadState);
        co_await NextFrame{};
    }
    DebugManager::Initialize(*this);
}

Routine Game::ConnectBackend() {
    CelvoManager& backend = CelvoManager::Instance();
    const double loadTime = RealTime();
    backend.Initialize();
    for (float left = BackendPatience; left > 0 && !backend.CelvoConnected(); left -= UnscaledDeltaTime())
        co_await NextFrame{};
    if (!backend.CelvoConnected())
        backend.SendLoadingStep(LoadingStep::CelvoConnect, false, loadTime);
}

void Game::CountLaunch() {
    if (StorageManager::Player().LaunchNumber == 0) {
        StorageManager::InitFirstLaunch();
        FacebookManager::Instance().LogAppInstallEvent();
        CelvoManager::Instance().SendUserCreated();
    } else {
        ++StorageManager::Player().LaunchNumber;
        FacebookManager::Instance().Initialize();
    }
}

Routine Game::LoadGame() {
    co_await FadeScreen->FadeIn();
    LoadingScreen->SetEnabled(false);
    SoundManager::Instance().LoadSettings();
    Instantiate(Provided<ContentLibrary>().GetScene(_firstScene), *LevelRoot);
    co_await FadeScreen->FadeOut();
}

} // namespace cinderline
