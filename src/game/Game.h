#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace cinderline {

class UIFade;
class UILoadingScreen;

/// The controller of the main scene: it brings the configuration, the player's record and the services up, and keeps
/// the record safe when the player leaves.
class Game final : public Component {
public:
    Handle<UILoadingScreen> LoadingScreen;
    Handle<UIFade> FadeScreen;
    Handle<Node> LevelRoot;
    Handle<Node> PoolRoot;

    void Describe(Fields& fields) override;
    int CreationOrder() const override { return std::numeric_limits<int>::max(); }
    void Create() override;
    void Start() override { StartRoutine(StartUp()); }
    void AppPaused(bool paused) override;
    void AppQuit() override;

private:
    // GameStartUp.cpp
    Routine StartUp();
    Routine LoadConfiguration();
    Routine ConnectBackend();
    void CountLaunch();
    Routine LoadGame();

    // GameLifecycle.cpp
    void OnAppPaused();
    void OnAppResumed();
    void TakeNotificationIntent();
    int ForegroundSeconds() const;
    void SaveWithPlayTime();

    /// The scene that "Start" opens.
    std::string _firstScene;
    bool _recordLoaded = false;
    bool _allLoaded = false;
    /// When the present stretch in the foreground began.
    DateTime _launchTime;
    std::optional<DateTime> _lastPausedTime;
    bool _inBackground = false;
};

} // namespace cinderline
