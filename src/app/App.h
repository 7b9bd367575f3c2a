#pragma once

#include "app/Options.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"

#include <thread>

namespace cinderline {

/// What differs between a player's run and a test's.
struct Devices {
    Clock& Time;
    std::uint64_t Seed = 1;
    std::unique_ptr<AudioOutput> Sound = SilentOutput();
    bool UseDesktopNotifications = false;
};

/// One run of the game, with or without a window. When it ends, every manager is clean again.
class App {
public:
    /// Throws, with a message for the player, when the content is broken or the data folder is in use.
    App(const Options& options, Devices devices);

    Scene& GetScene() { return _scene; }

    /// Runs a frame. Throws when the configuration cannot be loaded, since there is then nothing to play.
    void Step();
    void Draw(Painter& painter);
    void SetInBackground(bool inBackground);
    /// Takes the place of `Step` in the background. True when a notification has asked for the window.
    bool Idle() { return _platform.Poll(); }
    void Quit() { _scene.Quit(); }

private:
    struct StaticManagers {
        ~StaticManagers();
    };

    void OnLog(const LogEntry& entry);

    Provide<Clock> _providedClock;
    Random _random;
    Provide<Random> _providedRandom{_random};
    GuidSource _guids;
    Provide<GuidSource> _providedGuids{_guids};
    Platform _platform;
    ContentLibrary _content;
    Provide<ContentLibrary> _providedContent{_content};
    SpriteLibrary _sprites;
    Provide<SpriteLibrary> _providedSprites{_sprites};
    FontLibrary _fonts;
    Provide<FontLibrary> _providedFonts{_fonts};
    Audio _audio;
    Provide<Audio> _providedAudio{_audio};
    WorldRenderer _worldRenderer;

    std::thread::id _mainThread = std::this_thread::get_id();
    std::string _loadFault;
    EngineLog::Subscription _log{[this](const LogEntry& entry) { OnLog(entry); }};
    StaticManagers _managers;
    Scene _scene;
};

} // namespace cinderline
