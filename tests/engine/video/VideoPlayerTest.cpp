/*
 * Plays a short movie, red and then blue, and checks what is seen, heard and reported. Shown
 * paints the canvas in software and reads its middle pixel, Heard lists the files now sounding,
 * and Errors collects what the player's OnError says. Time passes only in frames through Wait and
 * Step, and damaged movies are altered copies in a temporary folder.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"
#include "support/TempDir.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

namespace fs = std::filesystem;

const fs::path Movie = CINDERLINE_TESTS_DIR "/fixtures/red_then_blue.ogv";
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// For `StageWith`: the content's sounds, played to an output that lists the files being heard.
struct ListeningAudio {
    struct Ear final : AudioOutput {
        // A channel's life is the sound's life: its name joins the list on creation and leaves on
        // destruction, so a player that lets go of its channel falls silent here.
        struct Channel final : AudioChannel {
            Channel(std::vector<std::string>& heard, std::string file) : Heard(heard), File(std::move(file)) {
                Heard.push_back(File);
            }
            ~Channel() override { std::erase(Heard, File); }
            void SetGain(float) override {}

            std::vector<std::string>& Heard;
            std::string File;
        };

        explicit Ear(std::vector<std::string>& heard) : Heard(heard) {}
        void Load(const SoundClip&) override {}
        std::unique_ptr<AudioChannel> Start(const SoundClip& clip, double, bool, float) override {
            return std::make_unique<Channel>(Heard, clip.File.filename().string());
        }

        std::vector<std::string>& Heard;
    };

    // Must stay above Sound: the channels hold a reference to this list and write to it as they
    // are destroyed, and members are destroyed from the last to the first.
    std::vector<std::string> Heard;
    Audio Sound{Provided<ContentLibrary>(), std::make_unique<Ear>(Heard)};

private:
    Provide<Audio> _audio{Sound};
};

struct VideoPlayerTest : testing::Test, StageWith<UiArt, ListeningAudio> {
    VideoPlayerTest() {
        // Added in the body, when both Player and Errors have been built.
        Player.OnError.Add([this](VideoPlayer&, const std::string& error) { Errors.push_back(error); });
    }

    /// A copy of the movie with `change` made to its bytes.
    fs::path Altered(const std::function<void(std::string&)>& change) {
        // The counter gives each copy its own name, since a test may make several before it plays
        // the first.
        const fs::path file = Folder.Path() / fmt::format("altered{}.ogv", ++_altered);
        std::ostringstream original;
        original << std::ifstream(Movie, std::ios::binary).rdbuf();
        std::string bytes = original.str();
        change(bytes);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    /// The colour in the middle of the player.
    Pixel Shown() {
        SoftwareTarget target{ViewSize / 8.f};
        Painter painter{target};
        World.System<CanvasSystem>().Draw(painter);
        painter.Flush();
        // The view is 1920 by 1080, so an eighth of it is 240 by 135 pixels with its middle at
        // (120, 67).
        return target.Result().At(120, 67);
    }
    // Rounded, because a product a hair below a whole number would otherwise lose a frame.
    void Wait(double seconds) { Step(int(std::lround(seconds * Fps))); }

    TempDir Folder;
    VideoPlayer& Player =
        Load(R"({"Canvas": {}, "UiRect": {"Anchor": "Fill"}, "VideoPlayer": {}})").Require<VideoPlayer>();
    std::vector<std::string> Errors;

private:
    int _altered = 0;
};

TEST_F(VideoPlayerTest, PlaysInRealTimeAndKeepsItsLastPicture) {
    Player.Prepare(Movie);
    EXPECT_EQ(Shown(), Red) << "the first picture shows before it plays";
    // Game time stands still for the rest of the test, so whatever plays must be running on real
    // time.
    World.SetTimeScale(0);
    Player.Play();
    Wait(0.5);
    EXPECT_THAT(Heard, testing::ElementsAre("red_then_blue.ogv"));
    World.SetAppPaused(true);
    // Counted as playing time, these three seconds would carry the movie past its end. Without
    // them it has played 0.5 + 0.3 = 0.8 seconds and is still red.
    Wait(3);
    World.SetAppPaused(false);
    Wait(0.3);
    EXPECT_EQ(Shown(), Red) << "a stay in the background is no part of the movie";
    // Now at 1.3 seconds, past the change to blue.
    Wait(0.5);
    EXPECT_EQ(Shown(), Blue);
    // At 2.3 seconds the movie is over, and its last picture stays.
    Wait(1);
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_EQ(Shown(), Blue);
    EXPECT_THAT(Errors, testing::IsEmpty());

    // The same player can be prepared again after a movie has run out.
    Player.Prepare(Movie);
    Player.Play();
    Step();
    EXPECT_THAT(Heard, testing::ElementsAre("red_then_blue.ogv"));
    Player.Stop();
    Wait(0.5);
    EXPECT_THAT(Heard, testing::IsEmpty()) << "the sound stops with the movie";
}

TEST_F(VideoPlayerTest, ADamagedMovieSaysSoAndPlaysOn) {
    for (const double at : {0.5, 0.7, 0.9, 0.96}) {
        Player.Prepare(Altered([at](std::string& bytes) {
            const auto from = bytes.begin() + std::lround(double(bytes.size()) * at);
            // Changes 40 bytes in place. The length stays the same, so the movie must be reported
            // as damaged and never as cut off.
            std::transform(from, from + 40, from, [](char byte) { return char(byte ^ 0x5a); });
        }));
        Player.Play();
        // Longer than the whole movie, so the blue seen below is its last picture.
        Wait(2.5);
        EXPECT_THAT(Errors, testing::IsEmpty()) << at;
        // The player has found its way past the damage to the later pictures.
        EXPECT_EQ(Shown(), Blue) << at;
        const auto warnings = TakeLog(LogKind::Warning);
        ASSERT_FALSE(warnings.empty()) << at;
        EXPECT_THAT(warnings[0].Message, testing::HasSubstr("the movie is damaged after")) << at;
        for (const LogEntry& warning : warnings)
            EXPECT_THAT(warning.Message, testing::Not(testing::HasSubstr("cut off"))) << at;
    }
}

TEST_F(VideoPlayerTest, AMovieThatCannotBePlayedStopsThePlayerAndSaysWhy) {
    // Both altered copies are made here, before the first case plays: one has a single byte
    // changed a fifth of the way in, the other keeps only its first three fifths.
    const std::pair<fs::path, const char*> cases[] = {
        {Folder.Path() / "nowhere.ogv", "cannot be opened"},
        {CINDERLINE_TESTS_DIR "/fixtures/quiet_then_loud.ogg", "expected an Ogg Theora movie"},
        {Altered([](std::string& bytes) { bytes[bytes.size() / 5] ^= 0x5a; }), "the movie's header is damaged"},
        {Altered([](std::string& bytes) { bytes.resize(bytes.size() * 3 / 5); }), "the movie is cut off"},
    };
    for (const auto& [file, problem] : cases) {
        // The handler adds to one list for the whole test, so each case has to start with it
        // empty.
        Errors.clear();
        Player.Prepare(file);
        Player.Play();
        Wait(2.5);
        EXPECT_FALSE(Player.IsPlaying()) << problem;
        // Exactly one error for each movie. Only its end is compared, which leaves the message
        // free to begin with something else.
        EXPECT_THAT(Errors, testing::ElementsAre(testing::EndsWith(problem)));
    }
}

} // namespace
} // namespace cinderline
