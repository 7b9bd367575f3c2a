/*
 * Drives a toggle through a real widget tree with taps and submit events and checks which of its
 * two nodes is shown, what it reports and how it looks under a disabled group. The fixture builds
 * the tree, then finds the toggle in it, then listens for its value changes, and both tests read
 * that log.
 */
#include "engine/widgets/Toggle.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

struct ToggleTest : UiStage {
    ToggleTest() {
        Switch.OnValueChanged.Add([this](bool on) { Changes.push_back(on); });
    }
    bool LampLit() { return Named("Lamp").IsActive() && !Named("Dark").IsActive(); }

    Node& Canvas = Show(R"([{"name": "Group", "CanvasGroup": {}, "children": [
                   {"name": "Switch", "UiRect": {"Size": 200}, "Image": {},
                    "Toggle": {"ShownOn": "Lamp", "ShownOff": "Dark", "ColorTarget": ".",
                               "Colors": {"Disabled": "#808080", "FadeDuration": 0}},
                    "children": [{"name": "Lamp"}, {"name": "Dark"}]}]}])");
    Toggle& Switch = The<Toggle>("Switch");
    std::vector<bool> Changes;
};

TEST_F(ToggleTest, ATapOrASubmitSwitchesItAndShowsTheSideThatIsOn) {
    EXPECT_FALSE(LampLit()) << "it starts off";
    Tap({0, 0});
    EXPECT_TRUE(LampLit());
    Send({.Type = Kind::Submit});
    EXPECT_FALSE(LampLit());
    Tap({0, 0}, PointerButton::Secondary);
    EXPECT_FALSE(LampLit()) << "only the primary button switches it";
    Switch.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(LampLit());
    // It is on already, so nothing is reported: the log still holds true from the tap and false
    // from the submit.
    Switch.SetIsOn(true);
    EXPECT_THAT(Changes, testing::ElementsAre(true, false)) << "neither a quiet change nor no change is told";
}

TEST_F(ToggleTest, ADisabledGroupHoldsItAndGreysItOut) {
    The<CanvasGroup>("Group").SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(Switch.IsOn());
    EXPECT_EQ(Switch.CurrentState(), SelectionState::Disabled);
    // #808080 is 128/255, about 0.502, and with a fade of 0 it shows without waiting.
    EXPECT_NEAR(The<Image>("Switch").ShownColor().R, 0.5f, 0.01f);
    EXPECT_THAT(Changes, testing::IsEmpty());
}

} // namespace
} // namespace cinderline
