/*
 * Drives the shared interface widgets through taps, setters and simulated time, then reads back
 * what a player would see: visible texts, bar widths, colours and whether a button responds. Apart
 * from the template check, the tests build a small scene from JSON with Show, look up the widget
 * under test with The by type and node name, and act on it. Listeners that count or collect
 * answers are added before the first tap. In the timed tests Run moves the clock on which fades
 * and cooldowns depend, so each check rests on the runs before it.
 */
#include "data/records/CurrencyData.h"
#include "support/UiStage.h"
#include "ui/widgets/UICooldownButton.h"
#include "ui/widgets/UIDialogPopup.h"
#include "ui/widgets/UIFade.h"
#include "ui/widgets/UILoadingScreen.h"
#include "ui/widgets/UIPricePanel.h"
#include "ui/widgets/UIStat.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct WidgetsTest : UiStage {
    // The scene must hold a node named Fill. Its width reads as a percentage: progress 99 gives 99
    // units.
    float BarWidth() { return The<UiRect>("Fill").Size().x; }
};

TEST_F(WidgetsTest, EveryInterfaceTemplateLoads) {
    const auto names = Content.List("templates/ui");
    // An empty listing would let the loop pass without checking anything.
    ASSERT_FALSE(names.empty());
    // Each template is destroyed as soon as it is built, so none stays under the root to disturb
    // the next.
    for (const std::string& name : names)
        EXPECT_NO_THROW(Instantiate(Content.GetTemplate("ui/" + name), Root()).Destroy()) << name;
}

TEST_F(WidgetsTest, ADialogKeepsItsAuthoredTextsAndStaysUpAfterAnswering) {
    Show(
        R"([{"name": "Ask", "active": false, "include": "ui/kit/Dialog", "with": {"title": "Leave?", "text": "Old"}}])");
    auto& dialog = The<UIDialogPopup>("Ask");
    std::vector<bool> answers;
    dialog.OnSelected.Add([&](bool ok) { answers.push_back(ok); });
    // An empty title keeps the authored "Leave?", while the given text replaces "Old".
    dialog.Show("", "New");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Leave?", "New", "No", "Yes"));
    // The later taps land only because an answer leaves the dialog up. Closing counts as a
    // refusal, hence false twice.
    for (const char* button : {"Yes", "No", "CloseButton"})
        TapOn(button);
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    dialog.ReInit();
    EXPECT_FALSE(dialog.Enabled());
}

TEST_F(WidgetsTest, APopupTakesAButtonV2ForOk) {
    // The "." makes the popup's own node its OK button.
    Show(R"([{"name": "Ask", "Image": {}, "ButtonV2": {}, "UIPopup": {"OkButton": "."}}])");
    bool accepted = false;
    The<UIPopup>("Ask").OnSelected.Add([&](bool ok) { accepted = ok; });
    TapOn("Ask");
    EXPECT_TRUE(accepted);
}

TEST_F(WidgetsTest, TheLoadingScreenStartsTheGameOncePerEnabling) {
    Show(R"([{"include": "ui/LoadingScreen"}])");
    auto& screen = The<UILoadingScreen>("LoadingScreen");
    int starts = 0;
    screen.OnStart.Add([&] { ++starts; });
    // The second round overshoots to show that 150 still fills the bar to 100, and that enabling
    // again resets it.
    for (const int full : {100, 150}) {
        screen.SetEnabled(true);
        EXPECT_EQ(BarWidth(), 0);
        screen.SetProgress(-5);
        EXPECT_EQ(BarWidth(), 0);
        screen.SetProgress(99);
        EXPECT_EQ(BarWidth(), 99);
        EXPECT_THAT(VisibleTexts(), Not(Contains("Start")));

        screen.SetProgress(full);
        EXPECT_EQ(BarWidth(), 100);
        EXPECT_FALSE(screen.ProgressBar->Enabled());
        TapOn("Start");
        // The repeated tap must not count: two rounds of two taps give 2 starts, not 4.
        TapOn("Start");
    }
    EXPECT_EQ(starts, 2);
}

TEST_F(WidgetsTest, AFadeTakesASecondOfGameTimeAndBlocksThePointerUntilClear) {
    Show(R"([{"include": "ui/Fade"}])");
    auto& fade = The<UIFade>("FadeScreen");
    // Bound by reference, so each check below reads the current alpha.
    const float& alpha = The<Image>("FadeScreen").Color.A;
    fade.SetEnabled(true);
    // Enabling leaves the screen opaque already, so a fade-in has nothing to do and ends at once.
    EXPECT_FALSE(fade.StartRoutine(fade.FadeIn()).IsRunning());

    fade.StartRoutine(fade.FadeOut());
    Run(0.5);
    World.SetTimeScale(0);
    // Game time stands still here, so these two seconds must not move the alpha from one half.
    Run(2);
    EXPECT_NEAR(alpha, 0.5f, 0.03f);
    EXPECT_NE(Canvases().NodeAt({0, 0}), nullptr);
    World.SetTimeScale(1);
    // Makes 1.05 seconds of game time in all, just past the full second.
    Run(0.55);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(Canvases().NodeAt({0, 0}), nullptr);
    EXPECT_FALSE(fade.StartRoutine(fade.FadeOut()).IsRunning());

    fade.StartRoutine(fade.FadeIn());
    Run(1.05);
    EXPECT_EQ(alpha, 1);
}

TEST_F(WidgetsTest, AStatNeverShowsANegativeOrEmptyValue) {
    Show(R"([{"name": "Stat", "active": false, "UIStat": {"StatName": "Name", "StatValue": "Value"},
              "children": [{"name": "Name", "Text": {}}, {"name": "Value", "Text": {}}]}])");
    auto& stat = The<UIStat>("Stat");
    stat.SetStat("Armor", -3);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Armor", "0"));
    stat.SetStat("Armor", 12500);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Armor", "12500"));
    stat.SetStat("Level", "");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Level", "-"));
}

TEST_F(WidgetsTest, APriceShowsTheHardIconForAllButSoftCurrency) {
    Show(
        R"([{"name": "Back", "Image": {}}, {"name": "Tag", "Text": {}, "UIPricePanel": {"Price": ".", "ShopBack": "Back"}}])");
    auto& panel = The<UIPricePanel>("Tag");
    // Thousands are grouped with a point and decimals follow a comma.
    panel.SetPrice({1200.5f, CurrencyType::Soft});
    EXPECT_EQ(panel.Price->Markup(), "<sprite=0>1.200,5");
    panel.SetPrice({3, CurrencyType::Fuel});
    EXPECT_EQ(panel.Price->Markup(), "<sprite=1>3");
    // ShopBack sits on a node of its own, yet must vanish along with the panel.
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.ShopBack->Visible);
}

TEST_F(WidgetsTest, ACooldownButtonComesBackAfterItsTimeOrAfterBeingHidden) {
    Show(R"([{"name": "Boost", "include": "ui/kit/Button", "UICooldownButton": {"Button": ".", "ProgressBar": "Bar"},
              "children": [{"include": "ui/kit/Bar"}]}])");
    auto& boost = The<UICooldownButton>("Boost");
    TapOn("Boost");
    // The bar shows the time left: 20 % after 4 seconds means a cooldown of 5, which the next run
    // passes.
    Run(4);
    EXPECT_FALSE(boost.Button->Interactable());
    EXPECT_NEAR(BarWidth(), 20, 1);
    Run(1.05);
    EXPECT_TRUE(boost.Button->Interactable());
    EXPECT_FALSE(boost.ProgressBar->Enabled());

    TapOn("Boost");
    // No time runs between hiding and showing, so only the hiding can have ended the cooldown.
    boost.SetEnabled(false);
    boost.SetEnabled(true);
    EXPECT_TRUE(boost.Button->Interactable());
}

} // namespace

} // namespace cinderline
