/*
 * Exercises the console through its single instance: AddText puts lines in, and the tests compare
 * the Strings list with the rows that really stand under the "Rows" node. Both are checked because
 * a line has to leave the list and the scene together.
 */
#include "ui/dev/UIConsole.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The workbench's console on a canvas of its own, hidden at first as a scene may have it.
struct UIConsoleTest : UiStage {
    UIConsoleTest() { Show(R"([{"name": "Console", "include": "ui/dev/Console", "active": false}])"); }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Handle<Text>& line : UIConsole::Instance().Strings)
            lines.push_back(line->PlainText());
        return lines;
    }
};

TEST_F(UIConsoleTest, IsFoundHiddenAndShowsItsLinesInOrderFromTheTop) {
    UIConsole& console = UIConsole::Instance();
    // These lines are added while the console is still inactive, so they must be kept and appear
    // once it is enabled.
    console.AddText("first");
    console.AddText("second");
    console.SetEnabled(true);
    Step();
    EXPECT_THAT(Lines(), ElementsAre("first", "second"));
    const Rect first = console.Strings[0]->GetNode().Require<UiRect>().ScreenRect();
    const Rect second = console.Strings[1]->GetNode().Require<UiRect>().ScreenRect();
    EXPECT_GT(first.Center().y, second.Center().y) << "the first stands above";
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"first", "second"}));
    EXPECT_EQ(console.Scroll->Offset(), 0);
}

TEST_F(UIConsoleTest, ClearButtonEmptiesItAndLaterLinesStartANewList) {
    UIConsole& console = UIConsole::Instance();
    console.SetEnabled(true);
    // The first press comes with no lines at all and must do no harm; the second has a line to
    // remove.
    TapOn("ClearButton");
    EXPECT_THAT(Lines(), IsEmpty());
    console.AddText("gone");
    TapOn("ClearButton");
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("gone")));
    console.AddText("again");
    Step();
    EXPECT_THAT(Lines(), ElementsAre("again"));
    // One child means that the row of "gone" was removed from the scene and not merely forgotten
    // by the list.
    EXPECT_EQ(Named("Rows").Children().size(), 1u);
}

TEST_F(UIConsoleTest, KeepsItsLatestLinesOnly) {
    UIConsole& console = UIConsole::Instance();
    for (std::size_t i = 0; i < UIConsole::MostLines + 2; ++i)
        console.AddText(std::to_string(i));
    Step();
    // A wrong size stops the test here, since front and back may not be called on an empty list.
    ASSERT_EQ(console.Strings.size(), UIConsole::MostLines);
    EXPECT_EQ(Lines().front(), "2");
    EXPECT_EQ(Lines().back(), std::to_string(UIConsole::MostLines + 1));
    EXPECT_EQ(Named("Rows").Children().size(), UIConsole::MostLines);
}

} // namespace
} // namespace cinderline
