/*
 * Drives the sound manager with the game's real banks and emitters but no audible output. The
 * fixture loads the sound scene and turns the log on; each test then loads the banks by stepping a
 * routine, and judges by emitter state, bus state and log lines.
 */
#include "services/SoundManager.h"

#include "engine/audio/SoundEmitter.h"
#include "services/TelemetryStage.h"
#include "support/SilentAudio.h"

namespace cinderline {
namespace {

using namespace testing;

/// The game's own sound banks and emitters, played to no device.
struct SoundManagerTest : Test {
    SoundManagerTest() {
        Game.Load(R"({"DebugOptions": {}, "CelvoManager": {}, "children": [{"include": "Sound"}]})");
        // The preference must be written before the debug settings are read, and those before the
        // log categories start, or the lines that the tests search for might not appear.
        Game.Prefs.SetInt("Debug", 4);
        StorageManager::LoadDebugSettings();
        DebugManager::Initialize(Sound());
    }

    static SoundManager& Sound() { return SoundManager::Instance(); }

    void LoadBanks() {
        const RoutineHandle loading = Game.Root().Add<Component>().StartRoutine(Sound().LoadSoundBanks());
        // The limit ends the loop if loading hangs, and the assertion below then reports it.
        for (int frame = 0; frame < 600 && loading.IsRunning(); ++frame)
            Game.Step();
        ASSERT_TRUE(SoundManager::Inited());
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(
            Game.Logged, [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; });
    }

    StageWith<SilentAudio, FixedDevice, GameData, BackendWorld> Game;
};

TEST_F(SoundManagerTest, NothingPlaysBeforeTheBanksAreLoaded) {
    Sound().Play(Sound().ClickEmitter);
    // A play request before loading is dropped, not queued: no sound, no bus and no log line.
    EXPECT_FALSE(Sound().ClickEmitter->IsPlaying());
    EXPECT_EQ(Sound().GetBus("sound"), nullptr);
    EXPECT_FALSE(Logged("play: "));

    LoadBanks();
    Sound().Play(Sound().ClickEmitter);
    EXPECT_TRUE(Sound().ClickEmitter->IsPlaying());
    EXPECT_TRUE(Logged("[FMOD] play: ui/click"));
}

TEST_F(SoundManagerTest, TheSwitchesFollowTheSavedSettingsAndLeaveTheNotificationBitAlone) {
    LoadBanks();
    // The settings are bits: 1 mutes the music, 2 the sound and 4 the notifications. So 3 mutes
    // both buses, and 5 leaves the sound on.
    StorageManager::Settings().SetGame(3);
    Sound().LoadSettings();
    EXPECT_TRUE(Sound().GetBus("sound")->Muted);
    EXPECT_TRUE(Sound().GetBus("music")->Muted);

    StorageManager::Settings().SetGame(5);
    Sound().LoadSettings();
    EXPECT_FALSE(Sound().GetBus("sound")->Muted);
    // What the bus was when the click started.
    std::optional<bool> mutedAtClick;
    // The log calls this while the click is being played, so it catches the bus in mid-call. If no
    // click is logged the value stays empty, and the comparison with false fails.
    const EngineLog::Subscription spy{[&](const LogEntry& entry) {
        if (entry.Message.find("play: ui/settings_click") != std::string::npos)
            mutedAtClick = Sound().GetBus("sound")->Muted;
    }};
    Sound().SetMuteSound(true);
    // Muting the sound adds 2 to 5; the bits for music and notifications stay set.
    EXPECT_EQ(StorageManager::Settings().Game(), 7);
    EXPECT_TRUE(Sound().GetBus("sound")->Muted);
    EXPECT_EQ(mutedAtClick, false) << "the click is played before the bus goes quiet";
}

TEST_F(SoundManagerTest, MusicStartsWhereItWasAndStopAllSilencesTheJingles) {
    LoadBanks();
    Sound().Play(Sound().LevelMusicEmitter, 2500);
    // At least, not exactly, since the tune may already have moved on.
    EXPECT_GE(Sound().GetPlayPosition(Sound().LevelMusicEmitter), 2500);
    Sound().Play(Sound().WinJingleEmitter);
    Sound().Play(Sound().ClickEmitter);
    Sound().StopAll();
    EXPECT_FALSE(Sound().WinJingleEmitter->IsPlaying());
    EXPECT_FALSE(Sound().ClickEmitter->IsPlaying());
    EXPECT_TRUE(Logged("[FMOD] stop: jingle/win"));
}

} // namespace
} // namespace cinderline
