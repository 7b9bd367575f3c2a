/*
 * Drags, flicks and wheels a view of 400 units over content of 2400, so the offset can run from 0
 * to 2000. Make builds the view for one axis, and Flick plays the same throw at whatever frame
 * rate is set.
 */
#include "engine/widgets/ScrollView.h"

#include "support/UiStage.h"

namespace cinderline {
namespace {

struct ScrollViewTest : UiStage {
    ScrollView& Make(const std::string& axis) {
        Show(R"([{"name": "View", "UiRect": {"Size": 400}, "Image": {},
                  "ScrollView": {"Content": "Long", "Axis": ")" +
             axis + R"("},
                  "children": [{"name": "Long", "UiRect": {"Size": 2400}}]}])");
        return The<ScrollView>("View");
    }
    /// At 1000 units a second.
    void Flick() {
        Down({100, 0});
        // A fifth of a second at any rate: 4 moves at 20 frames a second, 28 at 140, covering 200
        // units each time.
        for (int frame = 1; frame <= Fps / 5; ++frame)
            Move({100 - 1000 * frame / Fps, 0});
        Up({-100, 0});
    }
};

TEST_F(ScrollViewTest, FollowsTheFingerAndStaysWhereItIsPutDown) {
    auto& view = Make("Vertical");
    Down({0, -100});
    Move({30, 50});
    // The content's top starts at 200 and follows the finger up by 150; the 30 sideways do not
    // count on this axis.
    EXPECT_FLOAT_EQ(view.Content->ScreenRect().Max.y, 350);
    // The finger rests before it lifts, so no speed is left for a glide.
    Run(0.5);
    Up({30, 50});
    Run(1);
    EXPECT_NEAR(view.Offset(), 150, 1);
}

TEST_F(ScrollViewTest, GlidesEquallyFarAtAnyFrameRateUntilItIsCaught) {
    auto& view = Make("Horizontal");
    World.SetTimeScale(0);
    for (const int fps : {20, 60, 140}) {
        Fps = fps;
        view.SetOffset(0);
        Flick();
        Run(3);
        // The drag itself makes 200 of this, the glide the rest.
        EXPECT_NEAR(view.Offset(), 530, 10) << fps;
    }
    Flick();
    const float caughtAt = view.Offset();
    // Putting the finger down in mid-glide holds the view where it is.
    Down({0, 0});
    Run(1);
    EXPECT_EQ(view.Offset(), caughtAt);
}

TEST_F(ScrollViewTest, ResistsAndSpringsBackPastItsEnds) {
    auto& view = Make("Horizontal");
    Down({-100, 0});
    Move({500, 0});
    EXPECT_LT(view.Offset(), 0);
    // The finger has gone 600 units past the start, but the view gives way by less than 200.
    EXPECT_GT(view.Offset(), -200);
    Up({500, 0});
    Run(1.5);
    EXPECT_EQ(view.Offset(), 0);

    view.SetOffset(2000);
    // The content is now smaller than the view, so 0 is the only offset left.
    view.Content->SetSize({100, 100});
    Run(1.5);
    EXPECT_EQ(view.Offset(), 0) << "the content no longer reaches that far";
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEnds) {
    auto& view = Make("Horizontal");
    Send({.Type = Kind::Wheel, .Scroll = {0, -100}});
    // The wheel asks for more than there is and is held to 2400 - 400 = 2000.
    EXPECT_EQ(view.Offset(), 2000);
    Send({.Type = Kind::Wheel, .Position = {300, 0}, .Scroll = {0, 100}});
    EXPECT_EQ(view.Offset(), 2000) << "the pointer is beside it";
}

} // namespace

} // namespace cinderline
