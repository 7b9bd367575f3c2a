/*
 * Presses, drags and lifts a finger on the joysticks and checks the direction they report, what
 * they tell their listeners and how they come back to rest. The JSON for a stick comes from one
 * helper, which takes the component type and extra settings, so the same ring and knob serve all
 * the tests. Most tests put it on a canvas with Show; the last one loads it bare to get the error.
 */
#include "support/UiStage.h"
#include "ui/controls/UIDynamicJoystick.h"
#include "ui/controls/UIFixedJoystick.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

/// With a ring of radius 100 in the middle of the view.
std::string Stick(const std::string& type, const std::string& settings = "") {
    // The settings are pasted in front of "background", so they must be empty or end in a comma
    // for the JSON to stay valid.
    return R"({"name": "Stick", "Image": {"Color": "clear"}, ")" + type + R"(": {)" + settings +
           R"("background": "Ring", "handle": "Knob"},
           "children": [{"name": "Ring", "UiRect": {"Size": 200}, "children": [{"name": "Knob", "UiRect": {}}]}]})";
}

struct UIJoystickTest : UiStage {};

TEST_F(UIJoystickTest, ShapesTheInputAsItIsSetUp) {
    const std::string snap = R"("snapX": true, "snapY": true,)";
    // With a radius of 100 a finger at 21 reads 0.21 and clears a dead zone of 0.2, while 20 does
    // not, even with the zone given as -0.2. A finger at (120, -160) is 200 away and is cut to
    // length 1, giving (0.6, -0.8). When both axes snap, 70 and 200 degrees lie 20 from an axis
    // and keep that axis alone; 120 lies 30 away and keeps both.
    const struct {
        std::string Stick;
        Vec2 Finger;
        Vec2 Direction;
    } cases[] = {
        {Stick("UIJoystick", R"("deadZone": -0.2,)"), {20, 0}, {0, 0}},
        {Stick("UIJoystick", R"("deadZone": 0.2,)"), {21, 0}, {0.21f, 0}},
        {Stick("UIJoystick"), {120, -160}, {0.6f, -0.8f}},
        {Stick("UIJoystick", R"("axisOptions": "Horizontal",)"), {0, 80}, {0, 0}},
        {Stick("UIJoystick", R"("axisOptions": "Vertical",)" + snap), {90, -5}, {0, -1}},
        {Stick("UIJoystick", snap), 50.f * DirectionOf(70), {0, 1}},
        {Stick("UIJoystick", snap), 50.f * DirectionOf(120), {-1, 1}},
        {Stick("UIJoystick", snap), 50.f * DirectionOf(200), {-1, 0}},
        {Stick("UIFixedJoystick", R"("deadZone": 0.5,)"), {-200, 10}, {-0.8f, 0.1f}},
    };
    for (const auto& test : cases) {
        Node& canvas = Show("[" + test.Stick + "]");
        // Looked up by the base type, so the same line also finds the fixed joystick.
        const auto& stick = The<UIJoystick>("Stick");
        Down(test.Finger);
        EXPECT_TRUE(stick.IsPointerDown());
        EXPECT_LT(glm::distance(stick.Direction(), test.Direction), 1e-5f) << test.Stick;
        Up(test.Finger);
        EXPECT_EQ(stick.Direction(), Vec2{0});
        EXPECT_EQ(Named("Knob").Position(), Vec2{0});
        // Takes the stick away before the next case shows another node under the same name.
        canvas.Destroy();
    }
}

TEST_F(UIJoystickTest, TheDynamicOneTellsTapsFromDrags) {
    Show("[" + Stick("UIDynamicJoystick") + "]");
    auto& stick = The<UIDynamicJoystick>("Stick");
    std::vector<Vec2> taps;
    stick.OnTouch.Add([&](Vec2 at) { taps.push_back(at); });

    Down({400, 300});
    Move({350, 300});
    EXPECT_EQ(stick.Horizontal(), -0.5f);
    // The offset of the drag is not published until the finger lifts.
    EXPECT_EQ(stick.PointerPosition(), Vec2{0});
    Move({100, 300});
    Up({0, 300});
    // This is the last Move measured from the press, 100 - 400 = -300; the lift at 0 does not
    // count.
    EXPECT_EQ(stick.PointerPosition(), Vec2(-300, 0));

    Down({10, 10});
    Send({Kind::Cancel});
    Down({-200, 50});
    // A new press starts from zero again instead of keeping the -300 of the earlier drag.
    EXPECT_EQ(stick.PointerPosition(), Vec2{0});
    Up({-195, 50});
    // A lift 5 units away still counts as a tap and is reported where the finger went down.
    // Neither the long drag nor the cancelled press may add an entry.
    EXPECT_THAT(taps, testing::ElementsAre(Vec2(-200, 50)));
    EXPECT_FALSE(Named("Ring").IsActive());
}

TEST_F(UIJoystickTest, LetsGoWhenHiddenInMidDrag) {
    Show("[" + Stick("UIDynamicJoystick") + "]");
    Down({0, 0});
    Move({80, 0});
    Named("Stick").SetActive(false);
    Named("Stick").SetActive(true);
    // The finger was never lifted, so this move would steer the stick if hiding it had not ended
    // the drag.
    Move({90, 0});
    EXPECT_FALSE(The<UIJoystick>("Stick").IsPointerDown());
    EXPECT_EQ(The<UIJoystick>("Stick").Horizontal(), 0);
}

TEST_F(UIJoystickTest, ComplainsOutsideACanvas) {
    // Load gets the bare object, without the canvas that Show sets up, and the Step gives the
    // stick a frame in which to complain.
    Load(Stick("UIJoystick"));
    Step();
    EXPECT_EQ(TakeLog(LogKind::Error).at(0).Message, "The Joystick is not placed inside a canvas");
}

} // namespace

} // namespace cinderline
