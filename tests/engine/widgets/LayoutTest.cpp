/*
 * Builds small canvases from JSON and compares the rectangles that the layout gives them. The view
 * runs from (-960, -540) to (960, 540) with y pointing up, and the expected numbers follow from
 * that. Some changes show at once, while others need a Step, because they are settled in the
 * frame's layout.
 */
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "support/UiStage.h"

namespace cinderline {
namespace {

struct LayoutTest : UiStage {
    Rect RectOf(std::string_view name) { return The<UiRect>(name).ScreenRect(); }
};

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
    // An anchor also sets the pivot unless one is given. TopRight puts the box's top right corner
    // at (960 - 10, 540 - 20) = (950, 520), while BottomLeft with pivot 0.5 centres the box on the
    // corner, half outside. Margins go left, top, right, bottom, and FillBottom uses them only at
    // the sides.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"Size": [200, 100]})", {{-100, -50}, {100, 50}}},
        {R"({"Anchor": "TopRight", "Position": [-10, -20], "Size": [200, 100]})", {{750, 420}, {950, 520}}},
        {R"({"Anchor": "BottomLeft", "Pivot": 0.5, "Size": 100})", {{-1010, -590}, {-910, -490}}},
        {R"({"Anchor": "Fill", "Margin": [10, 20, 30, 40]})", {{-950, -500}, {930, 520}}},
        {R"({"Anchor": "FillBottom", "Size": [0, 100], "Margin": 60})", {{-900, -540}, {900, -440}}},
    };
    for (const auto& [fields, expected] : cases) {
        Node& canvas = Show(R"([{"name": "Box", "UiRect": )" + fields + "}]");
        EXPECT_EQ(RectOf("Box"), expected) << fields;
        // The next case uses the name "Box" again and must not find this one.
        canvas.Destroy();
    }
}

TEST_F(LayoutTest, ChildrenFollowAResizeAtOnceAndANewParentByTheFramesEnd) {
    Show(R"([{"name": "Box", "UiRect": {"Size": 100}, "children": [{"children": [
               {"name": "Corner", "UiRect": {"Anchor": "TopRight", "Size": 10}}]}]},
             {"name": "Other", "UiRect": {"Position": [500, 0], "Size": 400}}])");
    The<UiRect>("Box").SetSize({400, 400});
    // No Step in between: the resize reaches Corner at once, even through a node that has no
    // UiRect.
    EXPECT_EQ(RectOf("Corner").Max, Vec2(200, 200));
    Named("Corner").SetParent(Named("Other"));
    Step();
    // Other is centred on x = 500 and 400 wide, so its top right is (700, 200).
    EXPECT_EQ(RectOf("Corner").Max, Vec2(700, 200));
    The<UiRect>("Corner").SetScreenPosition({-30, 40});
    Step();
    EXPECT_EQ(Named("Corner").Position(), Vec2(-30, 40));
}

TEST_F(LayoutTest, ARowFitsItsActiveChildren) {
    Show(
        R"([{"name": "Line", "UiRect": {"Size": [0, 50]}, "Row": {"Spacing": 10, "Padding": 5, "Fit": true}, "children": [
               {"name": "A", "UiRect": {"Size": 40}}, {"name": "B", "UiRect": {"Size": 100}},
               {"name": "C", "UiRect": {"Anchor": "Top", "Size": 20}}]}])");
    // Padding, widths and gaps: 5 + 40 + 10 + 100 + 10 + 20 + 5 = 190.
    EXPECT_EQ(RectOf("Line").Size().x, 190);
    EXPECT_EQ(RectOf("C"), (Rect{{70, 5}, {90, 25}}));
    Named("B").SetActive(false);
    Step();
    // Without B its gap goes too: 5 + 40 + 10 + 20 + 5 = 80, so the line starts at -40 and A at
    // -35.
    EXPECT_EQ(RectOf("A").Min.x, -35);
    EXPECT_EQ(RectOf("C").Min.x, 15);
}

TEST_F(LayoutTest, AColumnMakesRoomForATextThatGrows) {
    Show(R"([{"UiRect": {"Size": [300, 800]}, "Column": {}, "children": [
               {"name": "Story", "UiRect": {"Anchor": "FillTop"}, "Text": {"Text": "Short", "Fit": "Height"}},
               {"name": "After", "UiRect": {"Size": 40}}]}])");
    // Measured and not written as a number, since it depends on the font.
    const float oneLine = RectOf("Story").Size().y;
    The<Text>("Story").SetText("A text that is far too long for a single line of this column");
    Step();
    EXPECT_GT(RectOf("Story").Size().y, 2 * oneLine);
    // The top stays at the column's edge, 800 / 2 = 400, so the text grows downwards and pushes
    // After along.
    EXPECT_EQ(RectOf("Story").Max.y, 400);
    EXPECT_EQ(RectOf("After").Max.y, RectOf("Story").Min.y);
}

} // namespace

} // namespace cinderline
