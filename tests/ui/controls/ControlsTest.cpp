/*
 * Shows small scenes written as inline JSON, sends them simulated pointer and submit input, and
 * checks both the look of the controls and the callbacks they fire. A scene has to be shown before
 * its nodes can be looked up by name, and Run lets time pass between inputs. The toggle tests
 * share a fixture that shows three tabs in one group, appends value changes to a string and reads
 * back which tabs look lit.
 */
#include "engine/widgets/Text.h"
#include "platform/UrlOpener.h"
#include "support/UiStage.h"
#include "ui/controls/ButtonLongPress.h"
#include "ui/controls/ButtonV2.h"
#include "ui/controls/ToggleGroupV2.h"
#include "ui/controls/ToggleV2.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;

struct ControlsTest : UiStage {};

TEST_F(ControlsTest, ButtonV2ShowsItsStatesAndAnswersThePrimaryButtonAndSubmit) {
    Show(R"([{"name": "Key", "UiRect": {"Size": 200}, "Image": {},
              "ButtonV2": {"spriteTarget": ".", "colorTarget": "A", "colorTargets": ["B"], "pressedTargetScale": 0.9,
                "spriteStates": {"Highlighted": "ui/card", "Pressed": "ui/well", "Selected": "ui/pill"},
                "colorStates": {"Normal": "#ff0000", "FadeDuration": 0.5}},
              "children": [{"name": "A", "Image": {}}, {"name": "B", "Image": {}}]}])");
    int clicks = 0;
    The<ButtonV2>("Key").onClick.Add([&] { ++clicks; });
    // B is listed only in colorTargets, and its local scale leaves out any scaling of its parent,
    // so 0.9 here means the press shrinks B itself.
    const auto look = [&] { return std::pair{The<Image>("Key").Sprite.Name(), Named("B").LocalScale().x}; };
    using Look = decltype(look());
    EXPECT_EQ(look(), Look("ui/card", 1));
    // Only Normal has a colour, yet the look at this point is Highlighted, so a state without its
    // own colour is expected to show Normal's red.
    EXPECT_EQ(The<Image>("B").ShownColor(), (Color{1, 0, 0})) << "the first look does not fade in";

    Tap({0, 0}, PointerButton::Secondary);
    EXPECT_EQ(clicks, 0);
    Down({0, 0});
    EXPECT_EQ(look(), Look("ui/well", 0.9f));
    Up({0, 0});
    // The finger lifts while still over the button, and Selected is expected to win over
    // Highlighted.
    EXPECT_EQ(look(), Look("ui/pill", 1));

    // With the time scale at 0, the pressed look after a submit can only end if it is timed in
    // real seconds. It must still show at 0.4 and be gone at 0.6, which brackets the FadeDuration
    // of 0.5.
    World.SetTimeScale(0);
    Send({Kind::Submit});
    Run(0.4);
    EXPECT_EQ(look(), Look("ui/well", 0.9f));
    Run(0.2);
    EXPECT_EQ(look(), Look("ui/pill", 1));
    // One click from the primary press and one from the submit; the secondary tap adds none.
    EXPECT_EQ(clicks, 2);
}

struct ToggleV2Test : ControlsTest {
    ToggleV2Test() {
        Show(R"([{"name": "Tabs", "Row": {}, "ToggleGroupV2": {}, "children": [
                   {"name": "A", "include": "ui/kit/Tab", "ToggleV2": {"group": "Tabs", "isOn": true}},
                   {"name": "B", "include": "ui/kit/Tab", "ToggleV2": {"group": "Tabs"}},
                   {"name": "C", "include": "ui/kit/Tab", "ToggleV2": {"group": "Tabs"}}]}])");
        // The name is captured by value because the loop variable is gone by the time a handler
        // runs. Moving from A to B is logged as "A-B+".
        for (const std::string name : {"A", "B", "C"})
            The<ToggleV2>(name).onValueChanged.Add([this, name](bool on) { Changes += name + (on ? "+" : "-"); });
    }
    // Reads the tabs' visuals rather than their IsOn, in child order, so two lit tabs give "AC".
    // It looks at the own flag of the On node, so a tab that is itself hidden still counts.
    std::string Lit() {
        std::string lit;
        for (const auto& tab : Named("Tabs").Children()) {
            // Exactly one of the two looks must be switched on in a tab, never both or neither.
            EXPECT_NE(tab->Find("On")->IsActive(), tab->Find("Off")->IsActive());
            lit += tab->Find("On")->IsActive() ? tab->Name() : "";
        }
        return lit;
    }

    std::string Changes;
};

TEST_F(ToggleV2Test, AGroupKeepsOneOnUnlessToldOtherwise) {
    TapOn("B");
    // The toggle that gives way reports before the one that takes over.
    EXPECT_EQ(Changes, "A-B+");
    TapOn("B");
    // Tapping the lit toggle leaves it on but still notifies, hence a second "B+" with no "B-"
    // before it.
    EXPECT_EQ(Changes, "A-B+B+");
    EXPECT_EQ(Lit(), "B");
    The<ToggleV2>("C").SetIsOnWithoutNotify(true);
    // Only C is kept quiet. B, which the group switches off in consequence, still reports "B-".
    EXPECT_EQ(Changes, "A-B+B+B-");
    EXPECT_EQ(Lit(), "C");

    The<ToggleGroupV2>("Tabs").SetAllTogglesOff();
    EXPECT_EQ(Lit(), "");
    // Turning all of them off by call gets past the rule that one stays on, without changing the
    // setting itself.
    EXPECT_FALSE(The<ToggleGroupV2>("Tabs").allowSwitchOff);
}

TEST_F(ToggleV2Test, OnlyActiveTogglesAreMembers) {
    // A hides itself from within its own change handler, so it drops out of the group while the
    // group is still handling the tap on C.
    The<ToggleV2>("A").onValueChanged.Add([&](bool) { Named("A").SetActive(false); });
    TapOn("C");
    The<ToggleV2>("A").SetIsOn(true);
    // A is inactive when it is switched on, so the group does not turn C off and both are lit.
    EXPECT_EQ(Lit(), "AC");
    Named("A").SetActive(true);
    // On becoming active A joins the group again while on, and C has to give way.
    EXPECT_EQ(Lit(), "A");
    Named("B").Destroy();
    // No tab is expected to stay lit after B goes, although B was off and A was lit just before.
    EXPECT_EQ(Lit(), "");
}

TEST_F(ControlsTest, ALongPressFiresOnceUnlessLiftedOrLeft) {
    Show(R"([{"name": "Skip", "UiRect": {"Size": 200}, "Image": {}, "ButtonLongPress": {}}])");
    int fired = 0;
    const ButtonLongPress& press = The<ButtonLongPress>("Skip");
    The<ButtonLongPress>("Skip").onLongPress.Add([&] { ++fired; });
    Down({0, 0});
    Run(0.9);
    // A hold of 0.9 seconds gives a progress of about 0.9, so the full hold is about one second.
    EXPECT_NEAR(press.Progress(), 0.9, 0.05) << "the ring shows how far the hold has come";
    Up({0, 0});
    EXPECT_EQ(press.Progress(), 0);
    Down({0, 0});
    Run(0.5);
    Move({300, 0});
    EXPECT_EQ(press.Progress(), 0) << "leaving the button lets go";
    // Waiting well past the hold time shows that a press which has left the button neither goes on
    // counting nor fires late.
    Run(2);
    Up({300, 0});
    EXPECT_EQ(fired, 0);
    Down({0, 0});
    Run(3);
    EXPECT_EQ(fired, 1);
    // Holding on for three seconds neither fires again nor takes the progress beyond 1.
    EXPECT_EQ(press.Progress(), 1);
}

TEST_F(ControlsTest, SwitchPanelsAdvancesOnEveryChangeAndWraps) {
    Show(R"([{"name": "Next", "include": "ui/kit/Switch", "SwitchPanels": {"Panels": ["A", "B", "C"]}},
             {"name": "A", "Text": {"Text": "a"}}, {"name": "B", "Text": {"Text": "b"}}, {"name": "C", "Text": {"Text": "c"}}])");
    // A is the panel shown at first, so the first tap brings "b" and the third wraps round to "a".
    // ElementsAre with one value also demands that the other two panels are hidden.
    for (const char* shown : {"b", "c", "a"}) {
        TapOn("Next");
        EXPECT_THAT(VisibleTexts(), ElementsAre(shown));
    }
}

TEST_F(ControlsTest, OnlyATapOnALinkOpensIt) {
    struct Browser : UrlOpener {
        bool Open(const std::string& url) override {
            Opened.push_back(url);
            return true;
        }
        std::vector<std::string> Opened;
    } browser;
    // Declared after browser, so it is torn down first and the opener is never provided beyond its
    // own lifetime.
    const Provide<UrlOpener> provided{browser};
    Show(R"([{"name": "Note", "UiRect": {"Position": [300, 200], "Size": [600, 100]}, "OpenHyperlinks": {},
              "Text": {"Text": "Read the <link=https://example.org/rules>rules</link>"}}])");
    // The ink area is the text's own, so it is taken to world space first. Ten units in from the
    // left falls on the plain words and ten in from the right on the link, so just one of the two
    // taps may open something.
    const Rect line = Named("Note").ToWorld().Bounds(The<Text>("Note").InkArea());
    Tap({line.Min.x + 10, line.Center().y});
    Tap({line.Max.x - 10, line.Center().y});
    EXPECT_THAT(browser.Opened, ElementsAre("https://example.org/rules"));
}

} // namespace

} // namespace cinderline
