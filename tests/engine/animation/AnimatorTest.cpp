/*
 * Drives an animator, loaded from JSON, through its parameters and looks at what it does to the
 * nodes. A test sets parameters, lets frames pass, then reads the state's name and the position,
 * rotation or colour of the animated node; a new parameter shows its effect in a step, not at
 * once. The one rig has three layers: a state machine with transitions, a layer whose state an int
 * picks, and a layer in which a float takes the place of time. The last test loads faulty
 * animators and checks the message.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationListener.h"
#include "engine/content/ComponentType.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sits on the Leg node, where the Walk clip sends its event, and keeps call and value as one
// string, such as "Step 3".
struct Footfalls : Component, AnimationListener {
    void OnAnimationEvent(std::string_view call, int value) override {
        Heard.push_back(fmt::format("{} {}", call, value));
    }
    std::vector<std::string> Heard;
};
CINDERLINE_COMPONENT(Footfalls);

/// A walker whose legs swing while it moves, who flushes red when kicked, whose sign shows the map and whose barrel
/// follows the aim.
constexpr std::string_view Walker = R"({"children": [
    {"name": "Leg", "position": [100, 0], "Footfalls": {}},
    {"name": "Paint", "SpriteRenderer": {"Size": 10}},
    {"name": "Sign"}, {"name": "Barrel", "rotation": 10}],
  "Animator": {
    "Parameters": {"kick": "trigger", "move": "bool", "aim": "float", "map": "int"},
    "Layers": [
      {"States": {
         "Idle": {},
         "Walk": {"Length": 1, "Loop": true, "Tracks": {"Leg.x": {"0": 0, "0.5": 10, "1": 0}},
                  "Events": [{"At": 0.5, "Node": "Leg", "Call": "Step", "Value": 3}]},
         "Hit": {"Length": 0.2, "Next": "Idle", "Tracks": {"Paint.color": ["#ffffff", "#ff0000"]}}},
       "Transitions": [{"To": "Hit", "When": "kick"}, {"From": "Idle", "To": "Walk", "When": "move"},
                       {"From": "Walk", "To": "Idle", "When": "!move"}, {"From": "Walk", "To": "Walk", "When": "map>5"}]},
      {"Select": "map", "States": {"Plain": {}, "Snow": {"Tracks": {"Sign.y": 50}}}},
      {"States": {"Aim": {"By": "aim", "Range": [0, 90], "Tracks": {"Barrel.rotation": [0, 90]}}}}]}})";

// The Stage base is built before the members, so `Load` already works here. Rig must stay declared
// first, because the two references after it are looked up in it.
struct AnimatorTest : testing::Test, Stage {
    Node& Rig = Load(Walker);
    Animator& Animation = Rig.Require<Animator>();
    Node& Leg = *Rig.Find("Leg");
    Color Paint() const { return Rig.Find("Paint")->Require<SpriteRenderer>().Color; }
};

TEST_F(AnimatorTest, ABoolWalksItAndItsKeysAndEventsFollowTheClip) {
    EXPECT_EQ(Animation.StateName(), "Idle");
    Animation.SetBool("move", true);
    Step();
    EXPECT_EQ(Animation.StateName(), "Walk");
    // A quarter of a second is half-way from the key at 0 to the key of 10 at 0.5, so the track
    // gives 5 on top of the authored 100.
    Stage::Run(0.25);
    EXPECT_NEAR(Leg.LocalPosition().x, 105, 0.5f) << "a key's value is added to where the node stands";
    // The clip has now run 2.25 seconds and passed its event at 0.5 and at 1.5; the next would
    // come at 2.5.
    Stage::Run(2);
    EXPECT_THAT(Leg.Require<Footfalls>().Heard, ElementsAre("Step 3", "Step 3")) << "once in each loop";

    Animation.SetBool("move", false);
    Step();
    EXPECT_EQ(Animation.StateName(), "Idle");
    EXPECT_EQ(Leg.LocalPosition().x, 100) << "back where it was authored";
    World.SetTimeScale(0);
    Animation.SetBool("move", true);
    Stage::Run(1);
    EXPECT_EQ(Leg.LocalPosition().x, 100) << "a pause holds it";
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceAndItsStateRunsOnIntoTheNext) {
    Animation.SetTrigger("kick");
    Step();
    EXPECT_EQ(Animation.StateName(), "Hit");
    // Hit lasts 0.2 seconds and its two colours span that length. Half-way from white to red,
    // green has fallen from 1 to about 0.5.
    Stage::Run(0.1);
    EXPECT_NEAR(Paint().G, 0.5f, 0.1f);
    // This takes the run to 0.25 seconds, past the end of Hit, so "Next" leads to Idle without a
    // transition.
    Stage::Run(0.15);
    EXPECT_EQ(Animation.StateName(), "Idle");
    EXPECT_EQ(Paint(), Color{}) << "the colour is the authored one again";
    Stage::Run(1);
    EXPECT_EQ(Animation.StateName(), "Idle") << "the trigger was forgotten";
}

TEST_F(AnimatorTest, TheSameParametersAreWeighedAgainInEveryNewStateAndWhileAWayBackToTheSameOneHolds) {
    Animation.SetBool("move", true);
    // Both conditions hold in Idle. The transition to Hit names no "From" and stands first in the
    // list, and it wins over the one to Walk.
    Animation.SetTrigger("kick");
    Step();
    EXPECT_EQ(Animation.StateName(), "Hit");
    Stage::Run(0.25);
    EXPECT_EQ(Animation.StateName(), "Walk") << "the idle state that the hit ran into still heard that it moves";

    // Above 5, the transition from Walk to itself holds and puts the clip back to its start, so
    // the leg hardly leaves 100. Once it no longer holds, a quarter of a second brings the leg to
    // 105 as usual.
    Animation.SetInt("map", 7);
    Stage::Run(0.25);
    EXPECT_NEAR(Leg.LocalPosition().x, 100, 0.5f) << "the walk starts again at every step while its way back holds";
    Animation.SetInt("map", 0);
    Stage::Run(0.25);
    EXPECT_NEAR(Leg.LocalPosition().x, 105, 0.5f);
}

TEST_F(AnimatorTest, AnIntPicksAStateAndAFloatStandsInForTheTime) {
    Animation.SetInt("map", 1);
    // 45 is the middle of the range 0 to 90, so the track gives 45 degrees, added to the barrel's
    // authored 10.
    Animation.SetFloat("aim", 45);
    Step();
    // Layers count from 0, so 1 is the one with "Select". Its states count from 0 too: map 1 is
    // Snow, the second.
    EXPECT_EQ(Animation.StateName(1), "Snow");
    EXPECT_EQ(Rig.Find("Sign")->LocalPosition().y, 50);
    EXPECT_NEAR(Rig.Find("Barrel")->LocalRotation(), 55, 0.01f);
    EXPECT_EQ(Animation.GetInt("map"), 1);

    Animation.SetInt("map", 7);
    Rig.SetActive(false);
    Rig.SetActive(true);
    Step();
    EXPECT_EQ(Animation.StateName(1), "Plain") << "a number with no state picks the first";
    EXPECT_EQ(Animation.GetInt("map"), 7) << "parameters outlast a deactivation";
}

TEST_F(AnimatorTest, AParameterOfAnotherKindOrNameIsRefused) {
    EXPECT_THROW(Animation.SetBool("kick", true), std::invalid_argument);
    EXPECT_THROW(Animation.SetTrigger("jump"), std::invalid_argument);
    // Asking for a parameter under the wrong kind gives an empty result, whereas setting one
    // throws.
    EXPECT_FALSE(Animation.FindParameter("aim", ParameterKind::Int));

    const std::pair<const char*, const char*> cases[] = {
        {R"("When": "jump")", R"("jump" is not one of the parameters: kick, move)"},
        {R"("When": "move>fast")", "a number after the comparison"},
        {R"("When": "move", "Tracks": 1)", "unknown field"},
    };
    for (const auto& [transition, problem] : cases) {
        // The doubled braces are literal ones to fmt; the single pair near the end takes the
        // faulty transition.
        const std::string animator = fmt::format(R"({{"Animator": {{"Parameters": {{"kick": "trigger", "move": "bool"}},
              "Layers": [{{"States": {{"Idle": {{}}, "Walk": {{}}}}, "Transitions": [{{"To": "Walk", {}}}]}}]}}}})",
                                                 transition);
        EXPECT_THAT([&] { Load(animator); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << transition;
    }
    EXPECT_THAT([&] { Load(R"({"Animator": {"Layers": [{"States": {"Idle": {"Tracks": {"Arm.x": 1}}}}]}})"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("there is no node \"Arm\"")));
}

} // namespace
} // namespace cinderline
