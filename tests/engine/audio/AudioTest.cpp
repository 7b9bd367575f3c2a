/*
 * Plays sound events through the audio system and checks which channels are open, where they
 * started and how loud they are. Most tests replace the device with an output that keeps a list of
 * open channels, then let the stage's time run and compare the list. The device tests run the real
 * mixer on SDL's disk driver instead and measure the samples it writes, to catch wrong positions
 * and clicks. In both, a bank is written to a temporary folder and loaded before emitters are made
 * for its events, except where a broken sound is tried.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundEmitter.h"
#include "support/Stage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

namespace cinderline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// In seconds, as the two-part tone lasts. The loud half starts at 10 seconds, so a start at 11,000
// milliseconds lands in it.
constexpr double ToneLength = 20;

/// A content folder with one bank, whose sounds "a" and "b" are both the tone that turns loud half-way, and "ring" is
/// half a second of the loud tone.
struct SoundFolder : TempDir {
    // `create_directory` makes one level only, so the bank has to be written first to bring the
    // audio folder into being.
    explicit SoundFolder(const std::string& events) {
        Write("audio/banks/Test.json", R"({"Bus": "bus:/sound", "Events": )" + events + "}");
        fs::create_directory(Path() / "audio/sounds");
        for (const char* name : {"a.ogg", "b.ogg"})
            fs::copy_file(CINDERLINE_TESTS_DIR "/fixtures/quiet_then_loud.ogg", Path() / "audio/sounds" / name);
        fs::copy_file(CINDERLINE_TESTS_DIR "/fixtures/ring.ogg", Path() / "audio/sounds/ring.ogg");
    }
};

// `From` is where the channel was started, in seconds, and does not move on as the sound plays.
// `Gain` is the last one set.
struct Heard {
    std::string Sound;
    double From;
    float Gain;
};

/// Lists the channels that are open, oldest first.
struct ListingOutput final : AudioOutput {
    // An entry lives in the list exactly as long as its channel. This needs a std::list, whose
    // iterators stay valid while other entries come and go.
    struct Channel final : AudioChannel {
        Channel(std::list<Heard>& open, Heard heard) : Open(open), Entry(open.insert(open.end(), heard)) {}
        ~Channel() override { Open.erase(Entry); }
        void SetGain(float gain) override { Entry->Gain = gain; }

        std::list<Heard>& Open;
        std::list<Heard>::iterator Entry;
    };

    explicit ListingOutput(std::list<Heard>& open) : Open(open) {}
    void Load(const SoundClip&) override {}
    // The stem drops the extension, so "a.ogg" is listed as "a". The list has no use for the
    // unnamed flag.
    std::unique_ptr<AudioChannel> Start(const SoundClip& clip, double position, bool, float gain) override {
        return std::make_unique<Channel>(Open, Heard{clip.File.stem(), position, gain});
    }

    std::list<Heard>& Open;
};

// The start may be off by 0.05 seconds and the gain by 0.03, as the frames that pass need not end
// exactly on a chosen time.
auto Is(const std::string& sound, double from, float gain = 1) {
    return FieldsAre(sound, DoubleNear(from, 0.05), FloatNear(gain, 0.03f));
}

struct AudioTest : Test {
    // The order matters: the audio reads the folder, and the provider needs the audio. `LoadBank`
    // may return before the bank is ready, so updates follow until loading has ended.
    void Open(const std::string& events, std::unique_ptr<AudioOutput> output = nullptr) {
        Folder.emplace(events);
        Sound.emplace(ContentLibrary(Folder->Path()),
                      output ? std::move(output) : std::make_unique<ListingOutput>(Ear));
        Provider.emplace(*Sound);
        Sound->LoadBank("Test");
        while (Sound->IsLoading())
            Sound->Update();
    }
    // Puts a new node with its own emitter on the stage at each call, so two calls with the same
    // event give two players. The name goes into the JSON as it is and must need no escaping.
    SoundEmitter& Emitter(const std::string& event) {
        return Game.Load(R"({"SoundEmitter": {"Event": ")" + event + R"("}})").Require<SoundEmitter>();
    }
    // Needs `Open` first. It returns the live bus, so a change to it steers what is playing.
    AudioBus& Bus() { return *Sound->Catalog().FindBus(SoundBus); }

    // Members are destroyed from the last to the first: the stage with its emitters, then the
    // audio with its channels. The list must come before the audio, since a closing channel still
    // erases its entry from it.
    std::list<Heard> Ear;
    std::optional<SoundFolder> Folder;
    std::optional<Audio> Sound;
    std::optional<Provide<Audio>> Provider;
    Stage Game;
};

TEST_F(AudioTest, OneShotsEndAndLoopsWrapInRealTimeWhateverTheTimeScale) {
    Open(R"({"a": {}, "b": {"Loop": true}})");
    SoundEmitter& shot = Emitter("a");
    SoundEmitter& loop = Emitter("b");
    Game.World.SetTimeScale(0);
    shot.Play(2500);
    loop.Play(2500);
    Game.Run(1);
    // Emitters count in milliseconds and the list in seconds. The position has moved on by a
    // second, but the channel is still listed with its start at 2.5.
    EXPECT_EQ(shot.Position(), 3500);
    EXPECT_THAT(Ear, ElementsAre(Is("a", 2.5), Is("b", 2.5)));

    // Both would now stand at 23.5 seconds. That is past the end for the one-shot, while the loop
    // wraps to 23.5 - 20 = 3.5.
    Game.Run(ToneLength);
    EXPECT_FALSE(shot.IsPlaying());
    EXPECT_EQ(loop.Position(), 3500);
    EXPECT_THAT(Ear, ElementsAre(Is("b", 2.5)));

    // Playing again replaces the emitter's own sound: one channel is left, started at 0.
    loop.Play();
    Game.Run(1);
    EXPECT_THAT(Ear, ElementsAre(Is("b", 0)));
}

TEST_F(AudioTest, VariationsTakeTurnsAndOverlap) {
    Open(R"({"hit": {"Sounds": ["a", "b"], "MaxVoices": 3}})");
    SoundEmitter& hit = Emitter("hit");
    // Three plays in one frame stay within the three voices. The sounds go round in order, so the
    // third play is "a" again.
    for (int i = 0; i < 3; ++i)
        hit.Play();
    Game.Step();
    EXPECT_THAT(Ear, ElementsAre(Is("a", 0), Is("b", 0), Is("a", 0)));
}

TEST_F(AudioTest, ALoopOverTheVoiceLimitIsHeardAgainWhenThereIsRoom) {
    Open(R"({"a": {"Loop": true, "MaxVoices": 1, "FadeOut": 0}})");
    SoundEmitter& first = Emitter("a");
    SoundEmitter& second = Emitter("a");
    first.Play(5000);
    // With a single voice the newer loop takes it. The older one loses its channel but still
    // counts as playing, and its position runs on unheard.
    second.Play();
    Game.Run(1);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_THAT(Ear, ElementsAre(Is("a", 0)));

    second.GetNode().SetActive(false);
    Game.Step();
    // The first loop comes back at 6 seconds: the 5 it started from and the 1 it ran in silence.
    EXPECT_THAT(Ear, ElementsAre(Is("a", 6)));

    first.GetNode().Destroy();
    Game.Step();
    EXPECT_THAT(Ear, IsEmpty());
}

TEST_F(AudioTest, PausingAndSuspendingHoldTimeButMutingDoesNot) {
    Open(R"({"a": {}, "b": {"IgnoresPause": true}})");
    SoundEmitter& gun = Emitter("a");
    gun.Play();
    Emitter("b").Play();

    Bus().Paused = true;
    Game.Run(1);
    EXPECT_TRUE(gun.IsPlaying());
    EXPECT_THAT(Ear, ElementsAre(Is("b", 0)));

    // Assigning a whole new bus also puts `Paused` back to its default, so the gun's time runs
    // again, though muted.
    Bus() = {.Muted = true};
    Game.Run(2);
    EXPECT_THAT(Ear, IsEmpty());

    Bus().Muted = false;
    Game.Step();
    Sound->SetSuspended(true);
    EXPECT_THAT(Ear, IsEmpty());
    // This time passes while the audio is suspended and must not count.
    Game.Time.Advance(600);
    Sound->SetSuspended(false);
    // "a" stood still in the paused second and ran through the two muted ones, so it is at 2. "b"
    // ignores the pause and ran through all three.
    EXPECT_THAT(Ear, ElementsAre(Is("a", 2), Is("b", 3)));
}

TEST_F(AudioTest, FadesAndDuckingShapeTheGain) {
    Open(R"({"a": {"Volume": 0.8, "FadeIn": 1, "FadeOut": 2}, "b": {"Ducking": 0.75, "FadeOut": 0}})");
    SoundEmitter& music = Emitter("a");
    SoundEmitter& jingle = Emitter("b");
    music.Play();
    Game.Run(0.5);
    // Half-way through a fade of one second, the volume of 0.8 is heard as 0.4.
    EXPECT_THAT(Ear, ElementsAre(Is("a", 0, 0.4f)));

    jingle.Play();
    Game.Run(1);
    // The fade-in is over, and a ducking of 0.75 leaves a quarter of 0.8, which is 0.2. The jingle
    // does not duck itself.
    EXPECT_THAT(Ear, ElementsAre(Is("a", 0, 0.2f), Is("b", 0)));

    jingle.Stop();
    music.Stop();
    // A stopped emitter counts as silent at once, though its channel stays open for the fade. With
    // the ducking gone, one of the two seconds of fade leaves 0.4.
    EXPECT_FALSE(music.IsPlaying());
    Game.Run(1);
    EXPECT_THAT(Ear, ElementsAre(Is("a", 0, 0.4f)));

    // Cuts the channel that is still fading, without waiting for a step.
    Sound->StopAll(Bus());
    EXPECT_THAT(Ear, IsEmpty());
}

TEST_F(AudioTest, ContentErrorsSayWhereAndWhat) {
    // The first part is the bank's events, the second the part of the message that leads to the
    // faulty field.
    const std::pair<std::string, std::string> banks[] = {
        {R"({"c": {}})", "Test.json: Events.c: there is no sound content/audio/sounds/c.ogg"},
        {R"({"a": {"Volume": 2}})", "Events.a.Volume: expected a number from 0 to 1"},
        {R"({"a": {"Sounds": []}})", "Events.a.Sounds: expected at least one sound"},
        {R"({"a": {"Looped": true}})", "Events.a.Looped"},
    };
    for (const auto& bank : banks)
        EXPECT_THAT([&] { Open(bank.first); }, ThrowsMessage<ContentError>(HasSubstr(bank.second)));

    Open(R"({"a": {}, "b": {}})");
    EXPECT_THAT([&] { Emitter("c"); }, ThrowsMessage<ContentError>(HasSubstr(R"(Event: "c" is not one of a, b)")));
}

TEST_F(AudioTest, ABrokenSoundFailsItsBankAndIsNeverPlayed) {
    const SoundFolder folder(R"({"a": {}})");
    // The file is there, so the bank's description holds; it is the loading of the sound that
    // fails. It must be overwritten before the audio starts to load.
    folder.Write("audio/sounds/a.ogg", "not a sound");
    Provider.emplace(Sound.emplace(ContentLibrary(folder.Path()), SilentOutput()));
    SoundEmitter& emitter = Emitter("a");
    Sound->LoadBank("Test");
    Game.Step();
    emitter.Play();
    EXPECT_FALSE(Sound->HasBanksLoaded());
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_THAT(Game.TakeLog(LogKind::Error), ElementsAre(Field(&LogEntry::Message, HasSubstr("a.ogg"))));
}

/// Runs the real mixer on the SDL driver of the test's choosing.
struct SoundDeviceTest : AudioTest {
    /// The loud tone moves by under 0.03 of full scale from sample to sample; a cut or a sudden change of gain jumps
    /// by up to 0.8 at once.
    static constexpr double SmoothStep = 0.05;

    ~SoundDeviceTest() override {
        // Closes the device while the recording folder still exists. Members of this class are
        // destroyed before those of its base, so otherwise the folder would go first with the
        // driver still writing to it.
        Sound.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::unique_ptr<AudioOutput> Device(const char* driver) {
        // SDL reads both variables when the sound is opened, so they have to be set before that.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (Recording.Path() / "out.raw").c_str(), 1);
        return OpenSoundDevice();
    }

    /// The highest level that the disk driver writes, once what was already mixed has gone by.
    double Listen() {
        constexpr std::size_t Stretch = 16 * 1024;
        Game.Step();
        // Skips one whole stretch past the present end of the file, then waits for a second one,
        // so that the samples measured were mixed after the step.
        const auto from = fs::file_size(Recording.Path() / "out.raw") + Stretch;
        while (fs::file_size(Recording.Path() / "out.raw") < from + Stretch)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::int16_t> samples(Stretch / sizeof(std::int16_t));
        Recording.Read("out.raw").copy(reinterpret_cast<char*>(samples.data()), Stretch, from);
        // Takes the highest positive sample as a share of full scale, so silence gives exactly 0.
        return std::ranges::max(samples) / 32768.0;
    }

    std::uintmax_t Recorded() const { return fs::file_size(Recording.Path() / "out.raw"); }

    /// Runs a frame, then lets the device mix on for a while.
    void Hear() {
        Game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }

    /// The largest step from one sample of a speaker to its next, in what was written from byte `from` on.
    double LargestStep(std::uintmax_t from) const {
        const std::string bytes = Recording.Read("out.raw").substr(from);
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t));
        int largest = 0;
        // The samples of two speakers alternate, so the one before in the same speaker is two
        // places back. Neighbours would compare left with right.
        for (std::size_t index = 2; index < samples.size(); ++index)
            largest = std::max(largest, std::abs(samples[index] - samples[index - 2]));
        return largest / 32768.0;
    }

    TempDir Recording;
};

TEST_F(SoundDeviceTest, ClipsAndStreamsReachTheDeviceFromTheRightPlace) {
    Open(R"({"shot": {"Sounds": ["a"], "FadeOut": 0},
             "loop": {"Sounds": ["a"], "FadeOut": 0, "Loop": true},
             "stream": {"Sounds": ["a"], "FadeOut": 0, "Loop": true, "Stream": true}})",
         Device("disk"));
    ASSERT_THAT(Game.TakeLog(LogKind::Warning), IsEmpty());
    for (const char* event : {"shot", "loop", "stream"}) {
        SCOPED_TRACE(event);
        SoundEmitter& emitter = Emitter(event);
        emitter.Play();
        // The start of the tone is quiet, about 0.2, and 11 seconds in it is loud, about 0.8. The
        // level thus tells whether playing began at the right place, for a loaded clip as for a
        // stream.
        EXPECT_NEAR(Listen(), 0.2, 0.08);
        emitter.Stop();
        emitter.Play(11'000);
        EXPECT_NEAR(Listen(), 0.8, 0.15);
        emitter.SetPaused(true);
        EXPECT_EQ(Listen(), 0);
        emitter.Stop();
    }
}

TEST_F(SoundDeviceTest, NoStartStopStealPauseOrChangeOfGainClicks) {
    Open(R"({"hold": {"Sounds": ["a"], "Loop": true, "MaxVoices": 1, "FadeOut": 0},
             "duck": {"Sounds": ["b"], "Ducking": 0.75, "Volume": 0.5},
             "music": {"Sounds": ["a"], "Loop": true, "Stream": true, "MaxVoices": 1, "FadeOut": 0}})",
         Device("disk"));
    for (const char* event : {"hold", "music"}) {
        SCOPED_TRACE(event);
        // Taken before the first start, so that the starts, the stolen voice, the ducking, the
        // pause and the stops all lie in the stretch measured.
        const auto from = Recorded();
        SoundEmitter& first = Emitter(event);
        // Both loops start in the loud half, where a hard cut would make the largest jump. The
        // second one then steals the single voice from the first.
        first.Play(11'000);
        Hear();
        SoundEmitter& thief = Emitter(event);
        thief.Play(12'000);
        Hear();
        SoundEmitter& duck = Emitter("duck");
        duck.Play();
        Game.Run(0.5);
        Hear();
        Bus().Paused = true;
        Hear();
        Bus().Paused = false;
        Hear();
        for (SoundEmitter* emitter : {&first, &thief, &duck})
            emitter->Stop();
        Hear();
        EXPECT_LT(LargestStep(from), SmoothStep);
    }
}

TEST_F(SoundDeviceTest, LoopsGoRoundWithoutASeam) {
    Open(
        R"({"loop": {"Sounds": ["ring"], "Loop": true, "FadeOut": 0},
             "stream": {"Sounds": ["ring"], "Loop": true, "Stream": true, "FadeOut": 0}})",
        Device("disk"));
    for (const char* event : {"loop", "stream"}) {
        SCOPED_TRACE(event);
        SoundEmitter& emitter = Emitter(event);
        emitter.Play();
        Game.Step();
        const auto from = Recorded();
        // The ring lasts half a second, so this wait covers at least two of its seams.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        EXPECT_NEAR(Listen(), 0.8, 0.15);
        EXPECT_LT(LargestStep(from), SmoothStep);
        emitter.Stop();
        // Lets the end of the stopped sound go by before the next event is measured.
        Hear();
    }
}

TEST_F(SoundDeviceTest, WithoutADeviceEventsStillRun) {
    Open(R"({"a": {}})", Device("no-such-driver"));
    // The missing device costs one warning; the bank still loads, and positions still move with
    // the stage's time.
    EXPECT_THAT(Game.TakeLog(LogKind::Warning), SizeIs(1));
    EXPECT_TRUE(Sound->HasBanksLoaded());
    SoundEmitter& emitter = Emitter("a");
    emitter.Play();
    Game.Run(2);
    EXPECT_EQ(emitter.Position(), 2000);
}

} // namespace
} // namespace cinderline
