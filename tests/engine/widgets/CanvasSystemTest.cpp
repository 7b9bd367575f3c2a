/*
 * Checks that what is drawn, what a pointer hits and what the canvases list agree with each other.
 * DrawnAt paints the canvases into a small picture and reads one pixel, and HitAt names the node
 * under the same point, so a test can ask both about one place. Nested canvases, scroll views,
 * groups and buttons are each put through this.
 */
#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/UiStage.h"

namespace cinderline {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

struct CanvasSystemTest : UiStage {
    Pixel DrawnAt(Vec2 point) {
        // A tenth of the view is 192 by 108 pixels, so Letterbox has to turn the view's point into
        // a pixel: (0, 0) becomes (96, 54).
        SoftwareTarget target{ViewSize / 10.f};
        Painter painter{target};
        Canvases().Draw(painter);
        painter.Flush();
        const Vec2 pixel = Letterbox{target.PixelSize()}.ToPixels(point);
        return target.Result().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    std::string HitAt(Vec2 point) {
        const Node* hit = Canvases().NodeAt(point);
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(CanvasSystemTest, ANestedCanvasLiftsAControlForBothEyeAndFinger) {
    Load(R"({"name": "Veil", "Canvas": {"SortingOrder": 5}, "Image": {"Color": "#0000ff"}})");
    Show(R"([{"name": "Key", "UiRect": {"Size": 200}, "Image": {"Color": "#ff0000"}, "Button": {}}])");
    const auto expectOnTop = [&](const std::string& name, Pixel color) {
        EXPECT_EQ(HitAt({0, 0}), name);
        EXPECT_EQ(DrawnAt({0, 0}), color);
        // Key, the only control, is the one item listed, and it counts as covered while the veil
        // lies over it.
        EXPECT_EQ(Canvases().List().at(0).Covered, name != "Key");
    };
    expectOnTop("Veil", Blue);
    // Order 6 beats the veil's 5 and lifts the key alone out of its canvas; removing it puts the
    // key back below.
    auto& lift = Named("Key").Add<Canvas>(6);
    expectOnTop("Key", Red);
    Named("Key").Remove(lift);
    expectOnTop("Veil", Blue);
}

TEST_F(CanvasSystemTest, AScrollViewClipsDrawingHitsAndTheListing) {
    Show(R"([{"name": "Back", "Image": {"Color": "#0000ff"}},
             {"UiRect": {"Size": 200}, "ScrollView": {"Content": "Long"}, "children": [
               {"name": "Long", "UiRect": {"Size": [900, 100]}, "Image": {"Color": "#ff0000"}, "Button": {}, "children": [
                 {"Text": {"Text": "Far away", "Align": "Right"}}]}]}])");
    EXPECT_EQ(HitAt({80, 0}), "Long");
    EXPECT_EQ(DrawnAt({80, 0}), Red);
    // The scroll view is 200 wide and ends at 100. Long reaches farther, but beyond the edge it is
    // neither drawn nor hit.
    EXPECT_EQ(HitAt({120, 0}), "Back");
    EXPECT_EQ(DrawnAt({120, 0}), Blue);
    const auto items = Canvases().List();
    ASSERT_EQ(items.size(), 1u);
    // Long measures 900 by 100 and is listed with the part that shows, 200 by 100. Its text lies
    // at the far right, out of sight, and is not listed.
    EXPECT_EQ(items[0].Bounds, (Rect{{-100, -50}, {100, 50}}));
}

TEST_F(CanvasSystemTest, AGroupDisablesFadesAndLetsThrough) {
    Show(R"([{"name": "Group", "CanvasGroup": {}, "children": [{"name": "Key", "include": "ui/kit/Button"}]}])");
    int clicks = 0;
    The<Button>("Key").OnClick.Add([&] { ++clicks; });
    auto& group = The<CanvasGroup>("Group");

    group.SetInteractable(false);
    TapOn("OK");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(The<Image>("Key").ShownSprite().Name(), "ui/button_disabled");
    group.SetInteractable(true);
    TapOn("OK");
    EXPECT_EQ(clicks, 1);

    group.Alpha = 0;
    EXPECT_TRUE(VisibleTexts().empty());
    // A group that has faded out altogether still catches the pointer; that is a setting of its
    // own.
    EXPECT_EQ(HitAt({0, 0}), "Key");
    group.CatchesPointer = false;
    EXPECT_EQ(HitAt({0, 0}), "nothing");
}

TEST_F(CanvasSystemTest, AButtonLooksPressedOnlyUnderTheFingerEvenWhilePaused) {
    Show(R"([{"name": "Key", "UiRect": {"Size": 200}, "Image": {},
              "Button": {"ColorTarget": ".", "Colors": {"Pressed": "#000000", "FadeDuration": 0.2}}}])");
    World.SetTimeScale(0);
    Down({0, 0});
    Run(0.1);
    // Halfway through the fade of 0.2 seconds from white to black, although game time stands
    // still.
    EXPECT_NEAR(The<Image>("Key").ShownColor().R, 0.5f, 0.01f);
    // The button ends at 100, so the finger is now beside it and the colour goes back, with the
    // finger still down.
    Move({300, 0});
    Run(0.25);
    EXPECT_EQ(The<Image>("Key").ShownColor(), Color{});

    Move({0, 0});
    Run(0.25);
    Named("Key").SetActive(false);
    Named("Key").SetActive(true);
    // No frame has run since the node was hidden, so the colour is back at once and not by a fade.
    EXPECT_EQ(The<Image>("Key").ShownColor(), Color{}) << "hiding ends the press";
}

} // namespace

} // namespace cinderline
