/*
 * Drives the whole game through taps, drags and virtual time, then checks the state of the
 * interface and the telemetry it wrote. Tests start from the veteran record, reach the depot or a
 * battle through the fixture's helpers, and then act as a finger would or call the controller
 * directly to bring up a popup. Effects are looked for after a number of frames, so the waits are
 * part of what is tested. The last tests swap in a content folder with a short movie.
 */
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/Game.h"
#include "ui/MainScene.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/battle/UICarriage.h"
#include "ui/battle/UICarriagesPanel.h"
#include "ui/controls/ToggleV2.h"
#include "ui/level/UILevelScreen.h"
#include "ui/popups/UIWinPopup.h"
#include "ui/roadmap/UILevelButton.h"
#include "ui/top/UICurrencyPanel.h"
#include "ui/top/UIMenuPanel.h"
#include "ui/top/UITopPanel.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/DamageSlot.h"
#include "world/enemies/Enemy.h"
#include "world/scenery/FollowCamera.h"
#include "world/train/Train.h"

#include <gmock/gmock.h>

#include <limits>

namespace cinderline {
namespace {

using testing::ElementsAre;

// Both telemetry helpers read the log again from its start, so their lists hold all that was
// reported since the launch, and expectations grow through a test instead of starting afresh.
struct UIControllerTest : MainScene {
    UIMenuPanel& Menu() { return *Ui().TopPanel->MenuPanel; }
    std::string Title() { return Menu().Title->PlainText(); }
    float TimeScale() { return Scene().Time().Scale; }
    // Weaker than Pressable: an active node counts as shown even when a popup covers it or it
    // cannot be pressed.
    bool Shown(std::string_view name) { return Named(name).IsActiveInTree(); }
    std::vector<std::string> ScreenChanges() {
        std::vector<std::string> names;
        for (const auto& context : Telemetry("ClientScreenChangeBiEvent"))
            names.push_back(context["screenName"]);
        return names;
    }
    std::vector<std::string> WindowsClosed() {
        std::vector<std::string> names;
        for (const auto& context : Telemetry("ClientWindowCloseBiEvent"))
            names.push_back(context["windowType"]);
        return names;
    }
};

TEST_F(UIControllerTest, ScreensFollowTheJourneyAndEachStateLeftIsReportedOnce) {
    EnterDepot();
    EXPECT_EQ(Ui().DepotState(), DepotState::Default);
    EXPECT_EQ(Ui().GlobalWindowState(), GlobalWindowState::Depot);
    EXPECT_EQ(Title(), "depot");
    EXPECT_TRUE(Pressable("MenuToggle"));
    EXPECT_FALSE(Shown("BackButton"));
    // A screen is reported when it is left, not when it is entered: standing in the depot, the log
    // holds the loading screen alone. By the end of this test it also holds the depot, but not the
    // battle that is still on.
    EXPECT_THAT(ScreenChanges(), ElementsAre("Loading"));

    Tap("RoadmapButton");
    Wait(1);
    EXPECT_EQ(Ui().DepotState(), DepotState::Roadmap);
    EXPECT_EQ(Title(), "map");
    EXPECT_FALSE(Ui().IsInput());
    EXPECT_FALSE(Ui().TopPanel->CurrencyPanel->StoreButton->Interactable());
    EXPECT_FALSE(Ui().TopPanel->CurrencyPanel->FuelButton->Interactable());
    EXPECT_FALSE(Shown("CarriagesPanel"));
    EXPECT_TRUE(Shown("Level1/Selected"));

    Tap("BackButton");
    Wait(1);
    EXPECT_EQ(Ui().DepotState(), DepotState::Default);
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_THAT(ScreenChanges(), ElementsAre("Loading")) << "the roadmap is part of the depot";

    Tap("RoadmapButton");
    Wait(1);
    Tap("PlayButton");
    Wait(3);
    EXPECT_EQ(Ui().DepotState(), DepotState::Level);
    EXPECT_EQ(Ui().GlobalWindowState(), GlobalWindowState::Battle);
    EXPECT_EQ(Title(), "Level 1");
    EXPECT_TRUE(Shown("LevelScreen"));
    EXPECT_FALSE(Shown("DepotScreen"));
    EXPECT_FALSE(Shown("TimeShiftButton"));
    EXPECT_FALSE(Shown("DepotButton")) << "it belongs to the open menu";
    EXPECT_THAT(ScreenChanges(), ElementsAre("Loading", "Depot"));
}

// The two waits bracket the fifth of a second. After the tap, 0.15 s is 9 frames and the battle
// still runs; 0.1 s more makes 15 frames, or 0.25 s, and time stands still.
TEST_F(UIControllerTest, TheMenuPausesABattleAFifthOfASecondAfterItOpens) {
    EnterLevel();
    Tap("MenuToggle");
    EXPECT_TRUE(Shown("Pause"));
    EXPECT_TRUE(Shown("DepotButton"));
    Wait(0.15);
    EXPECT_EQ(TimeScale(), 1);
    Wait(0.1);
    EXPECT_EQ(TimeScale(), 0);
    Tap("MenuClose");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Shown("Pause"));

    Tap("MenuToggle");
    EXPECT_FALSE(Pressable("MenuClose")) << "until the pause has taken hold";
    // The close button cannot be pressed yet, and Tap would throw, so the top bar is set to the
    // battle state directly. That closes the menu, and the half second that follows is long enough
    // for a leftover pause to show itself.
    Ui().TopPanel->SetState(DepotState::Level, 1);
    Wait(0.5);
    EXPECT_EQ(TimeScale(), 1) << "closed within the fifth of a second, the battle never stopped";
    EXPECT_FALSE(Shown("Panel"));
}

TEST_F(UIControllerTest, TheMenuNeverPausesTheDepot) {
    EnterDepot();
    Tap("MenuToggle");
    Wait(0.5);
    EXPECT_TRUE(Shown("Panel"));
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_FALSE(Shown("DepotButton"));
    EXPECT_EQ(TimeScale(), 1);

    Tap("SoundToggle");
    EXPECT_TRUE(StorageManager::Settings().Has(SettingsFlag::SoundMuted));
    Tap("NotificationsToggle");
    EXPECT_TRUE(StorageManager::Settings().Has(SettingsFlag::NotificationsMuted));
    Tap("MenuClose");
    EXPECT_FALSE(Shown("Panel"));
}

TEST_F(UIControllerTest, LeavingABattleAsksFirstAndReportsHowLongTheQuestionStood) {
    EnterLevel();
    Tap("MenuToggle");
    Wait(0.5);
    Tap("DepotButton");
    EXPECT_TRUE(Shown("ResetPopup"));
    EXPECT_FALSE(Ui().IsInput());
    Wait(2);
    Tap("ResetNo");
    EXPECT_FALSE(Shown("ResetPopup"));
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_EQ(Ui().DepotState(), DepotState::Level);
    ASSERT_THAT(WindowsClosed(), ElementsAre("GoToDepot"));
    // Wait(2) runs 120 frames and the tap that closes the popup takes two more, so about 2.03
    // seconds are expected. The log keeps game time, and the tolerance of 0.1 leaves room for six
    // frames.
    EXPECT_NEAR(Telemetry("ClientWindowCloseBiEvent")[0]["windowTimeSeconds"].get<double>(), 2, 0.1);

    // Answering no leaves the menu open behind the question, so its depot button can be pressed
    // again at once.
    Tap("DepotButton");
    Tap("ResetYes");
    Wait(3);
    EXPECT_EQ(Ui().DepotState(), DepotState::Default);
    EXPECT_EQ(Ui().Game->LevelIndex(), Game::DepotLoaded);
    EXPECT_THAT(WindowsClosed(), ElementsAre("GoToDepot", "GoToDepot"));
    // The battle was left while the menu held time at zero, so this checks that the pause does not
    // follow the player into the depot.
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(UIControllerTest, ResultPopupsListTheRewardsAndCallBackOnceWhicheverButtonCloses) {
    EnterDepot();
    int called = 0;
    // The arguments are two stars, 12 enemies for 68, 2 checkpoints for 50, 100 for the end
    // station, 2 passengers for 10 and no fuel. With zero fuel the fifth reward line stays empty;
    // the next popup passes 1 and gets its line.
    Ui().ShowWinPopup(2, 12, 68, 2, 50, 100, 2, 10, 0, [&] { ++called; });
    Frame();
    EXPECT_FALSE(Ui().IsInput());
    const auto& stars = Ui().WinPopup->Stars;
    EXPECT_TRUE(stars[0]->IsOn() && stars[1]->IsOn() && !stars[2]->IsOn());
    EXPECT_THAT(VisibleTexts(),
                testing::IsSupersetOf({"Win!", "Enemies defeated: x12 = 68", "Checkpoints passed: x2 = 50",
                                       "End station reached: 100", "Passengers carried: x2 = 10"}));
    EXPECT_EQ(Ui().WinPopup->Reward5->PlainText(), "");
    // The first popup is closed by its cross and the second by its OK button. The shared counter
    // goes up by exactly one each time, which would expose a callback that ran twice or was kept
    // from an earlier popup.
    Tap("CloseButton");
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_FALSE(Shown("WinPopup"));

    Ui().ShowWinPopup(3, 0, 0, 0, 0, 0, 0, 0, 1, [&] { ++called; });
    Frame();
    EXPECT_THAT(VisibleTexts(), testing::Contains("Fuel added: x1"));
    Tap("WinOk");
    EXPECT_EQ(called, 2);

    Ui().ShowDefeatPopup(3, 15, 1, 25, [&] { ++called; });
    Frame();
    EXPECT_THAT(VisibleTexts(),
                testing::IsSupersetOf({"Defeat", "Enemies defeated: x3 = 15", "Checkpoints passed: x1 = 25"}));
    Tap("DefeatOk");
    EXPECT_EQ(called, 3);
    EXPECT_THAT(WindowsClosed(), ElementsAre("ResultScreen", "ResultScreen", "ResultScreen"));
}

TEST_F(UIControllerTest, TheNoFuelPopupSaysHowLongToWaitAndReportsItsClose) {
    EnterDepot();
    Ui().ShowNoFuelPopup(11);
    Frame();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Out of fuel", "try after 11 minutes or buy fuel in store"}));
    EXPECT_FALSE(Ui().IsInput());
    Tap("NoFuelNo");
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_FALSE(Shown("NoFuelPopup"));
    EXPECT_THAT(WindowsClosed(), ElementsAre("NoFuel"));
}

TEST_F(UIControllerTest, AMessageRisesToItsOrderAndRunsItsCallbackWithoutTiming) {
    EnterDepot();
    int called = 0;
    Ui().ShowMessagePopup(
        "Error", "Something is wrong.", [&] { ++called; }, 300);
    Frame();
    // The order passed as the last argument becomes the sorting order of the popup's canvas, which
    // decides what the message stands above.
    EXPECT_EQ(Named("MessagePopup").Require<Canvas>().SortingOrder(), 300);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Error", "Something is wrong."}));
    Tap("MessageOk");
    EXPECT_EQ(called, 1);
    // Unlike the result, fuel and leave popups, a message adds no window event when it closes.
    EXPECT_THAT(WindowsClosed(), testing::IsEmpty());
}

TEST_F(UIControllerTest, TheTopBarNamesTheViewAndOffersTheDepotOnlyInABattleAfterTheTutorial) {
    EnterDepot();
    UITopPanel& bar = *Ui().TopPanel;
    // A level of -1 stands for none and leaves the battle's title empty, while 0 is the tutorial
    // and 7 gives "Level 7". The rows alternate between battle and other views, so the two buttons
    // have to switch both ways.
    const struct {
        DepotState State;
        int Level;
        const char* Title;
    } views[] = {{DepotState::Showcase, -1, "showcase"},
                 {DepotState::Level, 0, "Tutorial"},
                 {DepotState::Level, 7, "Level 7"},
                 {DepotState::Level, -1, ""},
                 {DepotState::Abilities, -1, "abilities"}};
    for (const auto& view : views) {
        bar.SetState(view.State, view.Level);
        EXPECT_EQ(Title(), view.Title);
        EXPECT_EQ(Menu().BackButton->GetNode().IsActive(), view.State != DepotState::Level);
        EXPECT_EQ(Menu().DepotButton->GetNode().IsActive(), view.State == DepotState::Level);
    }
    // The record starts at step 1000, past the tutorial. Back at step 50, the same battle state
    // must no longer offer the way to the depot.
    StorageManager::Player().SetTutorialStep(50);
    bar.SetState(DepotState::Level, 3);
    EXPECT_FALSE(Menu().DepotButton->GetNode().IsActive());
}

TEST_F(UIControllerTest, TheRoadmapShowsStarsAndLocksAndTurnsToThePageOfTheCurrentLevel) {
    EnterDepot();
    Player& player = StorageManager::Player();
    // Replaces the record's levels with one finished on two stars and one open but unfinished.
    // Level 3 has no entry here, which is why its stop is expected to be locked.
    player.GameLevels = {std::make_shared<Level>(Level{.Index = 1, .Enabled = true, .Complited = true, .Stars = 2}),
                         std::make_shared<Level>(Level{.Index = 2, .Enabled = true})};
    player.SetCurrentGameLevel(2);
    Ui().DoCommand(UICommand::ShowRoadmap, 0);
    Wait(0.5);
    const auto stars = [&](std::string_view stop) {
        std::vector<bool> shown;
        for (const auto& star : The<UILevelButton>(stop).Stars)
            shown.push_back(star->Visible);
        return shown;
    };
    EXPECT_THAT(stars("Level1"), ElementsAre(true, true, false));
    EXPECT_THAT(stars("Level2"), ElementsAre(false, false, false));
    EXPECT_TRUE(The<ToggleV2>("Level2").IsOn());
    EXPECT_TRUE(Shown("Level2/Selected"));
    EXPECT_FALSE(Shown("Level1/Selected"));
    EXPECT_FALSE(Pressable("Level3")) << "locked";
    EXPECT_TRUE(The<UILevelButton>("Level3").NamePlate->Visible);
    for (const UILevelButton* stop : Named("RoadmapScreen").GetAllInChildren<UILevelButton>())
        if (!stop->Level) {
            EXPECT_FALSE(Pressable(stop->GetNode().Name())) << "a stop without a level";
            EXPECT_FALSE(stop->NamePlate->Visible);
        }
    // Opening the roadmap switches on the toggle of the current level from code. That must not
    // count as the player's choice; the tap on Level1 below must.
    EXPECT_EQ(player.CurrentGameLevel(), 2) << "showing picks without reporting";

    Tap("Level1");
    EXPECT_EQ(player.CurrentGameLevel(), 1);
    EXPECT_TRUE(Shown("Level1/Selected"));
    EXPECT_FALSE(Shown("Level2/Selected"));

    auto& map = The<ScrollView>("Map");
    EXPECT_EQ(map.Offset(), 0);
    player.SetCurrentGameLevel(12);
    Ui().DoCommand(UICommand::ShowRoadmap, 0);
    Wait(0.5);
    // Without this check the next one would also pass on a map that cannot scroll, where offset
    // and range are both 0. Level 12 has to bring the map to its far end, while level 2 left it at
    // offset 0.
    EXPECT_GT(map.Range(), 0);
    EXPECT_EQ(map.Offset(), map.Range()) << "the second page";
}

TEST_F(UIControllerTest, ASwipeAcrossTheDepotStepsFromCarriageToCarriage) {
    EnterDepot();
    // The train's parts are the locomotive at index 0 and one wagon at index 1. A drag to the
    // right steps toward the tail, so the first goes from 0 to 1, the second has nowhere to go,
    // and the drag to the left returns to 0.
    ASSERT_EQ(Ui().Game->Train()->Carriages().size(), 2u);
    Drag({-300, -200}, {300, -200});
    Wait(2);
    EXPECT_EQ(Ui().LookIndex(), 1);
    Drag({-300, -200}, {300, -200});
    Wait(2);
    EXPECT_EQ(Ui().LookIndex(), 1) << "there is nothing behind the last carriage";
    Drag({300, -200}, {-300, -200});
    Wait(2);
    EXPECT_EQ(Ui().LookIndex(), 0);

    Tap("Carriage1");
    EXPECT_EQ(Ui().LookIndex(), 1) << "a gauge in the top bar jumps to its part";
    Tap("Locomotive");
    EXPECT_EQ(Ui().LookIndex(), 0);
}

// The veteran record puts a fireball in slot 0, which is aimed at the road, and a repair in slot
// 1, which is applied to a carriage. Each kind brings up its own touch area, and a locked slot is
// the sign that the ability was spent.
TEST_F(UIControllerTest, AbilitiesAreAimedByDragOrAppliedByATapOnACarriage) {
    EnterLevel();
    UILevelScreen& screen = *Ui().LevelScreen;
    const auto& slots = screen.AbilitiesPanel->Abilities;
    ASSERT_TRUE(slots[0]->Item() && slots[1]->Item());

    Tap(slots[0]->GetNode().Name());
    EXPECT_TRUE(screen.BottomAbilityRect->Enabled());
    Drag({-100, -300}, {150, -320});
    Frame();
    EXPECT_FALSE(screen.BottomAbilityRect->Enabled());
    EXPECT_TRUE(slots[0]->Locked()) << "cooling down";
    // Fifteen seconds outlast the cooldown. The assertion stops the test here if they do not,
    // since picking a locked ability would make the checks below meaningless.
    Wait(15);
    ASSERT_FALSE(slots[0]->Locked());
    Tap(slots[0]->GetNode().Name());
    TapAt({300, -330});
    Frame();
    EXPECT_FALSE(screen.BottomAbilityRect->Enabled());
    EXPECT_TRUE(slots[0]->Locked()) << "a tap on the road drops it there";

    Tap(slots[1]->GetNode().Name());
    EXPECT_TRUE(Shown("CenterAbilityRect"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("Tap a carriage"));
    TapAt({0, 420});
    EXPECT_FALSE(Shown("CenterAbilityRect")) << "a tap on the sky puts the ability away";
    // Putting the ability away does not spend it, so the same slot can be picked again right
    // below.
    EXPECT_FALSE(slots[1]->Locked());

    Tap(slots[1]->GetNode().Name());
    const Train& train = *Ui().Game->Train();
    // The train moves through the world, so the point to tap is worked out at this moment through
    // the camera. It lies 120 above the ground at the train's centre, on the body of a carriage.
    TapAt(Ui().NCamera->Cam->WorldToScreen(train.CenterGroundPoint->Position() + Vec2{0, 120}));
    Frame();
    EXPECT_FALSE(Shown("CenterAbilityRect"));
    EXPECT_TRUE(slots[1]->Locked());
}

TEST_F(UIControllerTest, ATapOnARaidersWeakSpotAppliesACarriageAbilityAsATapOnTheRaiderWould) {
    EnterLevel();
    const auto& slots = Ui().LevelScreen->AbilitiesPanel->Abilities;
    Tap(slots[1]->GetNode().Name());
    ASSERT_TRUE(Shown("CenterAbilityRect"));

    // Every raider carries its weak spot's tap area, shown or not, and the area lies over the raider's own.
    std::optional<Vec2> spot;
    // Raiders come in their own time, so this looks again after each frame, for up to 60 seconds
    // of virtual time.
    for (double waited = 0; !spot && waited < 60; waited += FrameSeconds, Frame())
        for (const Enemy* raider : Scene().Root().GetAllInChildren<Enemy>()) {
            if (!raider->GetItem() || !raider->DamageSlot)
                continue;
            const Vec2 at = Ui().NCamera->Cam->WorldToScreen(raider->DamageSlot->GetNode().Position());
            // A spot counts once a press there would land on the ability's touch area. Raiders
            // still outside it, or under another control, are passed over.
            if (Scene().System<InputRouter>().PressTargetAt(at) == &Named("CenterAbilityRect"))
                spot = at;
        }
    ASSERT_TRUE(spot) << "no raider came into reach";
    TapAt(*spot);
    Frame();
    EXPECT_FALSE(Shown("CenterAbilityRect"));
    EXPECT_TRUE(slots[1]->Locked());
}

TEST_F(UIControllerTest, ATapOnARaiderMendsTheNearestCarriageThatStillStands) {
    EnterLevel();
    Train& train = *Ui().Game->Train();
    Carriage& wagon = *train.Carriages().at(1);
    // Twice the full armor breaks the wagon in one blow, whatever its level.
    wagon.DoDamage(DamageType::Base, WeaponType::None, wagon.MaxArmor() * 2.f, false, nullptr);
    ASSERT_TRUE(wagon.IsBroken());
    // The locomotive is hurt as well, and its armor noted after the blow, so that the repair can
    // show up as a rise.
    train.DoDamage(DamageType::Base, WeaponType::None, 100, false, nullptr);
    const float armor = train.Armor();

    // A raider on the road beside the broken wagon, far nearer to it than to the locomotive.
    Enemy& raider = *LoadManager::GetEnemy("Buggy");
    // Sets up a raider by hand beside the train, under the same parent node, instead of waiting
    // for one to arrive. It is then moved 250 below the wagon, which makes the broken part the
    // nearest one to the tap.
    LoadManager::Get(raider, MakeItem(ItemType::Enemy, *LoadManager::GetItemData("Buggy")), nullptr,
                     *train.GetNode().Parent());
    raider.GetNode().SetPosition(wagon.GetNode().Position() + Vec2{0, -250});
    Frame();
    const Collider& body = raider.Visual->GetNode().Require<Collider>();
    // The collider may sit off its node's origin, so its offset is added to hit the raider's body.
    const Vec2 at = Ui().NCamera->Cam->WorldToScreen(body.GetNode().Position() + body.Offset);

    const auto& slots = Ui().LevelScreen->AbilitiesPanel->Abilities;
    Tap(slots[1]->GetNode().Name());
    TapAt(at);
    Frame();
    EXPECT_GT(train.Armor(), armor) << "the repair went to the locomotive, not to the wreck";
    EXPECT_TRUE(slots[1]->Locked());
    raider.FreeObject();
}

TEST_F(UIControllerTest, ABrokenTrainShowsEveryCarriageBrokenThroughTheDefeat) {
    EnterLevel();
    Train& train = *Ui().Game->Train();
    // The blow is dealt to the train alone, yet both parts must read as broken with an empty bar.
    // The second later, the defeat is under way and must not have restored them.
    train.DoDamage(DamageType::Base, WeaponType::None, train.MaxArmor() * 2.f, false, nullptr);
    Wait(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Ui().TopPanel->CarriagesPanel->Carriages[i]->Broken()) << "part " << i;
        EXPECT_EQ(Ui().TopPanel->CarriagesPanel->Carriages[i]->ProgressBar->Bar1->SizeDelta().x, 0) << "part " << i;
    }
}

TEST_F(UIControllerTest, AnAimedDropSurvivesAPressThatTheWindowTookAway) {
    EnterLevel();
    UILevelScreen& screen = *Ui().LevelScreen;
    const auto& slots = screen.AbilitiesPanel->Abilities;
    Tap(slots[0]->GetNode().Name());
    ASSERT_TRUE(screen.BottomAbilityRect->Enabled());

    // Pressed on the road, then minimised; and dragged over it, then minimised.
    Touch(InputEvent::Kind::Down, {300, -330});
    Touch(InputEvent::Kind::Cancel, {300, -330});
    Touch(InputEvent::Kind::Down, {-100, -300});
    // Ten moves of 25 carry the finger from x -100 to 150, where the cancel then takes the press
    // away.
    for (int i = 1; i <= 10; ++i)
        Touch(InputEvent::Kind::Move, Vec2{-100, -300} + Vec2{25.f * static_cast<float>(i), 0});
    Touch(InputEvent::Kind::Cancel, {150, -300});
    Frame();
    EXPECT_TRUE(screen.BottomAbilityRect->Enabled()) << "still aiming";
    EXPECT_FALSE(slots[0]->Locked()) << "nothing was dropped";

    // An ordinary tap afterwards still drops the ability, so the cancelled presses left no
    // half-finished gesture behind.
    TapAt({300, -330});
    Frame();
    EXPECT_TRUE(slots[0]->Locked());
}

TEST_F(UIControllerTest, TheTopBarShowsEveryBalanceToTheLastCoin) {
    EnterDepot();
    Player& player = StorageManager::Player();
    const auto shown = [&](CurrencyType type) {
        // Setting the balance changes the player's data; this call brings the new amount to the
        // top bar.
        Ui().Game->UpdateCurrency(type);
        Frame();
        return (type == CurrencyType::Soft ? Ui().TopPanel->CurrencyPanel->Soft : Ui().TopPanel->CurrencyPanel->Hard)
            ->PlainText();
    };
    // 16,777,217 is 2^24 + 1, the first whole number that a 32-bit float cannot hold: passed
    // through one, it would read 16.777.216. The largest int below would likewise come out as
    // 2.147.483.648.
    player.SetCurrency(16'777'217, CurrencyType::Soft);
    EXPECT_EQ(shown(CurrencyType::Soft), "16.777.217");
    player.SetCurrency(std::numeric_limits<int>::max(), CurrencyType::Hard);
    EXPECT_EQ(shown(CurrencyType::Hard), "2.147.483.647");
}

} // namespace
} // namespace cinderline

namespace cinderline {
namespace {

TEST_F(UIControllerTest, TheTimeShiftButtonGoesOnceItIsPressed) {
    EnterLevel();
    // The button is absent from an ordinary battle until ShowTimeShift brings it up. Pressing it
    // both hides it and sets the game's speed.
    EXPECT_FALSE(Pressable("TimeShiftButton"));
    Ui().ShowTimeShift(true);
    Frame();
    Tap("TimeShiftButton");
    EXPECT_FALSE(Shown("TimeShiftButton"));
    EXPECT_EQ(TimeScale(), Game::TimeShiftValue);
}

TEST_F(UIControllerTest, ADragOverTheBattlePullsTheViewAlongTheTrain) {
    // The view rides framed on the whole of this short train, with its tail at the rear edge of the stretch a drag
    // may cover: the drag pulls it toward the locomotive.
    EnterLevel();
    Wait(3);
    // Measures how far the train is ahead of the camera. Both move on during the battle, so their
    // distance tells what the drag did where the camera's own position would not; it shrinks as
    // the view nears the locomotive.
    const auto lead = [&] { return Ui().Game->Train()->GetNode().Position().x - Ui().NCamera->GetNode().Position().x; };
    const float before = lead();
    Drag({200, -100}, {-200, -100});
    EXPECT_LT(lead(), before - 150) << "the view moved toward the locomotive";
    Wait(1);
    EXPECT_LT(lead(), before - 150) << "and stays there once let go";
}

TEST_F(UIControllerTest, AMovieThatCannotBeOpenedLeavesTheScreenBlackAndReportsNothing) {
    EnterDepot();
    Routine movie = Ui().PlayVideo("missing.ogv");
    RoutineHandle playing = Ui().StartRoutine(std::move(movie));
    Wait(2);
    EXPECT_FALSE(playing.IsRunning());
    EXPECT_FALSE(Shown("VideoPlayer"));
    EXPECT_FALSE(Shown("SkipVideo"));
    // The fade to black has happened by the time the movie fails to open, and it is left in place,
    // as it is after a movie that played.
    EXPECT_TRUE(Shown("FadeScreen"));
    EXPECT_THAT(Telemetry("ClientMovieBiEvent"), testing::IsEmpty());
}

} // namespace
} // namespace cinderline

namespace cinderline {
namespace {

/// The game's content with a movie of two seconds in place of the intro movie.
struct MovieTest : UIControllerTest {
    MovieTest() {
        // Links to the real content cost no copying. The movie folder is left out and made anew,
        // because through a link the copy below would write into the game's own folder.
        for (const auto& entry : std::filesystem::directory_iterator(CINDERLINE_CONTENT_DIR))
            if (entry.path().filename() != "movie")
                std::filesystem::create_directory_symlink(entry.path(), Content.Path() / entry.path().filename());
        std::filesystem::create_directories(Content.Path() / "movie");
        std::filesystem::copy_file(std::filesystem::path(CINDERLINE_TESTS_DIR) / "fixtures/red_then_blue.ogv",
                                   Content.Path() / "movie/intro.ogv");
        // Launch reads this field when it builds the game, so it has to be set before a test
        // enters the depot.
        ContentDir = Content.Path();
    }
    // Removing the folder deletes the links themselves and does not follow them, so the real
    // content stays.
    TempDir Content;
};

TEST_F(MovieTest, TheMovieCannotBeSkippedAtOnceAndReportsThatItWasSeen) {
    EnterDepot();
    RoutineHandle playing = Ui().StartRoutine(Ui().PlayVideo("intro.ogv"));
    // The checks fall at 1.2, 2.7 and 5.7 seconds after the start: the movie is up, it cannot yet
    // be skipped, and the routine has ended.
    Wait(1.2);
    EXPECT_TRUE(Shown("VideoPlayer")) << "the screen has turned black, and the movie plays as it clears";
    Wait(1.5);
    EXPECT_FALSE(Shown("SkipVideo")) << "not within the first second after the screen has cleared";
    Wait(3);
    EXPECT_FALSE(playing.IsRunning());
    EXPECT_FALSE(Shown("VideoPlayer"));
    EXPECT_TRUE(Shown("FadeScreen")) << "black for whatever comes next";
    EXPECT_THAT(Analytics(), testing::IsSupersetOf({"fb_mobile_movie_start", "fb_mobile_movie_seen"}));
    ASSERT_EQ(Telemetry("ClientMovieBiEvent").size(), 1u);
    EXPECT_EQ(Telemetry("ClientMovieBiEvent")[0]["timeSeen"], 3) << "two seconds of movie and the fade after it";
}

} // namespace
} // namespace cinderline
