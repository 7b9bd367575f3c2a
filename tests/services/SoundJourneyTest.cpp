/*
 * Plays through depot, map and battle by tapping the real interface, and checks which music and
 * ambience sound in each place. It also checks that the battle tune resumes from its old position
 * on a second visit. The waits give screens and fades time to finish before the emitters are
 * asked.
 */
#include "engine/audio/SoundEmitter.h"
#include "services/SoundManager.h"
#include "ui/MainScene.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

/// The whole game, heard as a player goes from place to place.
struct SoundJourneyTest : MainScene {
    static SoundManager& Sound() { return SoundManager::Instance(); }

    /// The music and ambience that play now.
    static std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        // The order of this list is the order of the result: music comes before ambience, and
        // `ElementsAre` depends on it.
        for (const auto* emitter : {&Sound().DepotMusicEmitter, &Sound().LevelMusicEmitter,
                                    &Sound().DepotAmbienceEmitter, &Sound().MapAmbienceEmitter})
            if ((*emitter)->IsPlaying())
                playing.push_back((*emitter)->EventPath());
        return playing;
    }

    void LeaveThroughTheMenu() {
        Tap("MenuToggle");
        Wait(0.5);
        Tap("DepotButton");
        Tap("ResetYes");
        Wait(3);
    }
};

TEST_F(SoundJourneyTest, EachPlaceHasItsTuneAndAmbienceAndTheBattleTuneGoesOnWhereItWasLeft) {
    EnterDepot();
    EXPECT_THAT(Playing(), ElementsAre("music/depot", "ambience/depot"));

    Tap("RoadmapButton");
    Wait(1);
    // The map changes only the ambience; the depot's music plays on.
    EXPECT_THAT(Playing(), ElementsAre("music/depot", "ambience/map"));

    Tap("PlayButton");
    Wait(3);
    EXPECT_THAT(Playing(), ElementsAre("music/battle"));

    Wait(10);
    // Read before leaving, in milliseconds, as the mark that the second battle has to pass.
    const int left = Sound().GetPlayPosition(Sound().LevelMusicEmitter);
    LeaveThroughTheMenu();
    EXPECT_THAT(Playing(), ElementsAre("music/depot", "ambience/depot"));

    Tap("RoadmapButton");
    Wait(1);
    Tap("PlayButton");
    Wait(3);
    EXPECT_THAT(Playing(), ElementsAre("music/battle"));
    // The menu's half second and the new battle's first seconds, at most.
    constexpr int HeardSinceLeaving = 4'000;
    // A tune started afresh would stand near 3000 after the last wait. With `left` at 13000, say,
    // the position must lie between 13000 and 17000, which such a tune cannot reach.
    ASSERT_GT(left, HeardSinceLeaving) << "a tune started afresh would pass for one that went on";
    EXPECT_THAT(Sound().GetPlayPosition(Sound().LevelMusicEmitter), AllOf(Gt(left), Lt(left + HeardSinceLeaving)));
}

} // namespace
} // namespace cinderline
