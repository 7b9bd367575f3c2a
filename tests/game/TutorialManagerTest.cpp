/*
 * Plays whole game runs against the tutorial manager, which is reached as one shared instance. A
 * test builds a player record at a chosen tutorial step, starts a GameRun with it, goes to the
 * depot and lets game time pass before it looks. It then judges by the overlay that is active in
 * the scene, the manager's own dark image, skip button and popup, the telemetry events, and the
 * step stored for the player.
 */
#include "game/TutorialManager.h"

#include "VeteranRecord.h"
#include "data/StorageManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "support/GameRun.h"
#include "ui/UIController.h"
#include "ui/popups/UIWinPopup.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/widgets/UIDialogPopup.h"

namespace cinderline {
namespace {

/// The start train's player, standing at that tutorial step.
std::string AtStep(int step) {
    std::string record = Veteran(R"("Soft": 1500, "Hard": 10, "Fuel": 5)");
    // The search text must match Veteran's spelling down to the space. If it were not found,
    // replace would get npos and throw std::out_of_range. AtStep(12) turns "TutorialStep": 1000
    // into "TutorialStep": 12.
    const std::string done = R"("TutorialStep": 1000)";
    return record.replace(record.find(done), done.size(), "\"TutorialStep\": " + std::to_string(step));
}

TutorialManager& Manager() {
    return TutorialManager::Instance();
}

/// The overlay on the screen, if any.
UITutorial* Shown(GameRun& run) {
    // Hidden overlays are found too, so the active check decides. If several were active, the
    // first in tree order would be returned.
    for (UITutorial* step : run.GetScene().Root().GetAllInChildren<UITutorial>())
        if (step->GetNode().IsActiveInTree())
            return step;
    return nullptr;
}

int Completions(GameRun& run, int step) {
    const auto events = run.Events("TutorialStep");
    // Events that complete other steps are left out, so a test can ask for exactly one completion
    // of its own step.
    return static_cast<int>(std::ranges::count_if(
        events, [&](const auto& event) { return event["standartContexts"]["completedStepNum"] == step; }));
}

TEST(TutorialManager, AnEmptyOrMissingStepShowsNothingBlocksNothingAndCompletesNothing) {
    GameRun run(AtStep(1000));
    run.ToDepot();
    for (const int step : {5, 38, 45, -1, 65, 999}) {
        Manager().StartRoutine(Manager().ShowStep(step));
        // Called although no overlay is up, so that a completion wrongly reported for such a step
        // would turn up in the events checked after the loop.
        Manager().OnNext(step);
        run.Run(0.5);
        EXPECT_EQ(Shown(run), nullptr) << step;
        EXPECT_FALSE(Manager().BlockImage->GetNode().IsActiveInTree()) << step;
        EXPECT_FALSE(Manager().SkipButton->GetNode().IsActiveInTree()) << step;
    }
    EXPECT_TRUE(run.Events("TutorialStep").empty());
}

/// The fuel warning, shown once level 1 has been set off from the roadmap's step and its start checkpoint passed.
UITutorial* FuelWarningOnTheWayToLevelOne(GameRun& run) {
    run.ToDepot();
    // Callers start their run at step 35, the step completed here, before the warning is asked
    // for.
    Manager().OnNext(35);
    Manager().ShowFuelWarning();
    run.Run(0.5);
    return Shown(run);
}

TEST(TutorialManager, AHintCompletedByItsButtonIsNotCompletedAgainByItsTimeOut) {
    GameRun run(AtStep(35));
    UITutorial* hint = FuelWarningOnTheWayToLevelOne(run);
    ASSERT_NE(hint, nullptr);
    ASSERT_GT(hint->Timeout, 0);
    hint->Button->OnClick();
    // One second past the time-out, so a timer that outlived the click would have fired and made
    // the count 2.
    run.Run(hint->Timeout + 1.0);
    EXPECT_EQ(Completions(run, hint->StepNumber()), 1);
}

TEST(TutorialManager, AHintLeftAloneIsCompletedOnceByItsTimeOut) {
    GameRun run(AtStep(35));
    UITutorial* hint = FuelWarningOnTheWayToLevelOne(run);
    ASSERT_NE(hint, nullptr);
    // Half a second of the time-out is already used up. Twice its length therefore covers a second
    // expiry as well, which would show as a second completion.
    run.Run(2.0 * hint->Timeout);
    EXPECT_EQ(Shown(run), nullptr);
    EXPECT_EQ(Completions(run, hint->StepNumber()), 1);
}

TEST(TutorialManager, AStepDarkensTheScreenByItsOwnAlpha) {
    GameRun run(AtStep(12));
    run.ToDepot();
    run.Run(2);
    const UITutorial* shown = Shown(run);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->NeedDark);
    Image& dark = *Manager().DarkImage;
    ASSERT_TRUE(dark.GetNode().IsActiveInTree());
    // A small window, which the sanitizers draw in time.
    constexpr Vec2 Window = ViewSize / 4.f;
    // Both pictures are drawn with no game time between them, so the dark image is the only thing
    // switched. The darkened one has to come first, because the next step hides the image.
    const Picture darkened = run.Draw(Window);
    dark.GetNode().SetActive(false);
    const Picture plain = run.Draw(Window);

    // Places that neither the hint nor the lifted control covers: the depot's wall, its floor, the rails.
    for (const auto& [x, y] : {std::pair{175, 38}, {240, 175}, {325, 162}}) {
        const Pixel before = plain.At(x, y);
        const Pixel after = darkened.At(x, y);
        // Plain alpha blending. The pixel is 0 to 255 and the veil's channel 0 to 1, hence the
        // factor 255. A pixel of 200 under a black veil with alpha 0.5 gives 200 * 0.5 + 0 = 100.
        const auto veiled = [&](std::uint8_t under, float veil) {
            return static_cast<int>(std::lround(under * (1 - shown->DarkAlpha) + veil * 255 * shown->DarkAlpha));
        };
        // The tolerance of 3 levels absorbs rounding in the two drawn pictures.
        EXPECT_NEAR(after.R, veiled(before.R, dark.Color.R), 3) << x << "," << y;
        EXPECT_NEAR(after.G, veiled(before.G, dark.Color.G), 3) << x << "," << y;
        EXPECT_NEAR(after.B, veiled(before.B, dark.Color.B), 3) << x << "," << y;
    }
}

TEST(TutorialManager, AStepWhoseCatalogueRowIsMissingGoesOnWithoutItAndCanBeSkipped) {
    for (const int step : {13, 14, 15}) {
        GameRun run(AtStep(step));
        // The catalogue that the step points into is shorter than the step expects.
        for (UITutorial* overlay : run.GetScene().Root().GetAllInChildren<UITutorial>())
            overlay->ItemIndex = 99;
        // Entered only after the indices are changed, so the step already meets the bad index when
        // it is shown.
        run.ToDepot();
        run.Run(2);
        UITutorial* shown = Shown(run);
        ASSERT_NE(shown, nullptr) << step;
        EXPECT_EQ(shown->StepNumber(), step);
        ASSERT_TRUE(Manager().SkipButton->GetNode().IsActiveInTree()) << step;
        Manager().SkipButton->OnClick();
        // The answer is given to the manager directly, without pressing a button of the popup.
        Manager().OnSkipTutorialPopupResult(true);
        run.Run(3);
        EXPECT_EQ(StorageManager::Player().TutorialStep(), TutorialManager::Done) << step;
        EXPECT_EQ(Shown(run), nullptr) << step;
    }
}

TEST(TutorialManager, TheSkipQuestionHidesTheStepWithItsSkipButtonAndDecliningBringsBothBack) {
    GameRun run(AtStep(11));
    run.ToDepot();
    run.Run(2);
    UITutorial* step = Shown(run);
    ASSERT_NE(step, nullptr);
    const Node& skip = Manager().SkipButton->GetNode();
    Manager().SkipButton->OnClick();
    run.Run(0.5);
    EXPECT_EQ(Shown(run), nullptr);
    EXPECT_FALSE(skip.IsActiveInTree());
    EXPECT_TRUE(Manager().SkipTutorialPopup->GetNode().IsActiveInTree());

    Manager().OnSkipTutorialPopupResult(false);
    run.Run(0.5);
    // Compares pointers: the very overlay that was hidden has to return, not another one for the
    // same step.
    EXPECT_EQ(Shown(run), step);
    EXPECT_TRUE(skip.IsActiveInTree());
    EXPECT_EQ(StorageManager::Player().TutorialStep(), 11);
}

TEST(TutorialManager, TheResultHintGoesWithThePopupWhicheverWayItIsClosed) {
    for (const bool byCross : {false, true}) {
        GameRun run(AtStep(45));
        run.ToDepot();
        UIController& ui = *run.TheGame().Controller;
        ui.ShowWinPopup(3, 1, 10, 0, 0, 50, 0, 0, 0, {});
        // The popup is opened first and the manager told afterwards, so the hint has a popup to
        // belong to.
        Manager().ShowWinPopup();
        run.Run(0.5);
        ASSERT_NE(Shown(run), nullptr);
        UIPopup& popup = *ui.WinPopup;
        // The cross is clicked only when byCross is set, and WinOk only when it is not, so each
        // pass closes the popup in exactly one way.
        for (Button* button : popup.GetNode().GetAllInChildren<Button>())
            if (button == popup.CloseButton.Get() ? byCross : !byCross && button->GetNode().Name() == "WinOk")
                button->OnClick();
        run.Run(0.5);
        EXPECT_EQ(Shown(run), nullptr) << (byCross ? "closed by its cross" : "collected");
    }
}

} // namespace
} // namespace cinderline
