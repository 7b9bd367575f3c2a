/*
 * Plays whole stretches of the game without a player, from start-up through the depot into battles
 * and back, and checks time, fuel, music, tutorial hints, screens and reported events on the way.
 * A test usually makes a GameRun with a saved game, brings it to the depot, may change the record
 * there and then runs frames until a condition holds. StartLevel and ShiftedLevel take it on into
 * a battle. Frames pass when a test runs them, so the order of changing the record, acting and
 * stepping decides what is checked.
 */
#include "data/LoadManager.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/UiRect.h"
#include "game/TutorialManager.h"
#include "game/VeteranRecord.h"
#include "services/SoundManager.h"
#include "support/GameRun.h"
#include "support/LoopbackBackend.h"
#include "support/NotificationDesk.h"
#include "ui/UIController.h"
#include "ui/widgets/UILoadingScreen.h"
#include "world/DamageSlot.h"
#include "world/train/Carriage.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"

#include <gmock/gmock.h>

#include <fstream>

namespace cinderline {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

bool Shows(GameRun& run, const std::string& text) {
    const auto items = run.GetScene().System<CanvasSystem>().List();
    return std::ranges::any_of(items,
                               [&](const ScreenItem& item) { return item.Text.find(text) != std::string::npos; });
}

Player& ThePlayer() {
    return StorageManager::Player();
}

std::string SavedText(const GameRun& run) {
    std::ifstream file(run.Data.Path() / "prefs.json");
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Starts the roadmap's current level and waits until the train rolls.
void StartLevel(GameRun& run) {
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    ASSERT_TRUE(run.TheGame().StartGame());
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().IsLevelLoaded(); }));
    run.Run(1.5);
}

TEST(GameStartUp, QuittingOnceTheRecordsHaveLoadedButNotTheSavedGameKeepsTheSave) {
    GameRun run(Veteran());
    const std::string saved = SavedText(run);
    ASSERT_TRUE(run.RunUntil([] { return LoadManager::Inited(); }));
    // The veteran's record has a later tutorial step, so 0 means that the player in memory is
    // still the blank one.
    ASSERT_EQ(ThePlayer().TutorialStep(), 0) << "the saved game was read in the same frame; the window was missed";
    // The quit must not write that blank player over the saved game, which is compared as text.
    run.Quit();
    EXPECT_EQ(SavedText(run), saved);
}

TEST(GameStartUp, TheLoadingBarFillsTenPercentARecordKindThenByTheStagesOfStartUp) {
    GameRun run(Veteran());
    const UILoadingScreen& screen = *run.TheGame().Controller->LoadingScreen;
    std::vector<int> filled;
    const auto look = [&] {
        const int width = static_cast<int>(screen.ProgressBar->Bar1->SizeDelta().x);
        if (filled.empty() || filled.back() != width) {
            // A width is kept when it differs from the last one, so the frames spent at one stage
            // leave a single entry.
            filled.push_back(width);
            EXPECT_EQ(screen.Button->GetNode().IsActive(), width == 100) << "the start button at " << width << " %";
        }
    };
    look();
    ASSERT_TRUE(run.RunUntil([&] {
        look();
        return run.TheGame().AllLoaded();
    }));
    look();
    // Eight kinds of configuration records, then the record and the sounds, then the backend.
    EXPECT_THAT(filled, testing::ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 100));
}

TEST(GameStartUp, ABackendThatDoesNotAnswerInFiveSecondsIsToldAsAFailedStepAndTheGameGoesOn) {
    LoopbackBackend server;
    // The server is away before the game first learns its address, so the first attempt to connect
    // has to time out.
    server.GoAway();
    GameRun run(Veteran());
    // The settings are read when the game starts.
    run.Quit();
    std::ofstream(run.Data.Path() / "settings.json")
        << nlohmann::json{{"backendEndpoint", server.Endpoint()}, {"backendSecret", LoopbackBackend::Secret}}.dump();
    run.Start();
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().AllLoaded(); }, 10));
    run.Run(3);

    server.ComeBack();
    const auto connectSteps = [&] {
        std::vector<nlohmann::json> steps;
        for (const nlohmann::json& event : server.Events())
            if (event["type"] == "ClientLoadingStepBiEvent" && event["standartContexts"]["stepName"] == "CelvoConnect")
                steps.push_back(event["standartContexts"]);
        return steps;
    };
    // Each try runs one more frame until both connection steps, the failed and the successful one,
    // have reached the server.
    ASSERT_TRUE(Eventually([&] {
        run.Step();
        return connectSteps().size() == 2;
    }));
    // Told from the 90 % mark: the five seconds waited, then the connection that came three seconds after them.
    EXPECT_EQ(connectSteps()[0]["stepResult"], 0);
    EXPECT_EQ(connectSteps()[0]["stepTime"], 5.0);
    EXPECT_EQ(connectSteps()[1]["stepResult"], 1);
    EXPECT_GE(connectSteps()[1]["stepTime"], 8.0);
    std::vector<std::string> handedOver;
    for (const nlohmann::json& event : server.Events())
        handedOver.push_back(event["type"]);
    EXPECT_THAT(handedOver, testing::IsSupersetOf({"ClientUserSignInBiEvent", "ClientLoadingStepBiEvent"}));
    run.Quit();
}

TEST(GameLifecycle, ComingBackThroughANotificationTellsWhichOneByItsNumber) {
    GameRun run(Veteran());
    NotificationDesk desk;
    run.ToDepot();
    ThePlayer().SetCurrency(0, CurrencyType::Fuel);
    // The tank is empty and a new period starts now, so the first unit is a full period away.
    ThePlayer().LastFuel = Now();
    run.GetScene().SetAppPaused(true);
    for (int minute = 0; minute < 180 && desk.Shown.empty(); ++minute) {
        // The clock moves a minute at a time while the game is paused, for up to three hours,
        // until the desk shows something.
        run.Time.Advance(60);
        desk.Schedule.Poll(true);
    }
    ASSERT_FALSE(desk.Shown.empty());
    const auto [id, shown] = desk.Shown.front();
    ASSERT_EQ(shown.IntentData, "OneFuelRecovered");
    // Stands for the player's tap: the id and the data are those of the notification shown.
    desk.Click = NotificationIntent{.Id = id, .IntentData = shown.IntentData};
    ASSERT_TRUE(desk.Schedule.Poll(true));

    run.GetScene().SetAppPaused(false);
    ASSERT_TRUE(run.RunUntil([&] { return !run.Events("PushSent").empty(); }, 5));
    const auto pushes = run.Events("PushSent");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes.front()["standartContexts"]["pushType"], static_cast<int>(PushType::OneFuelRecovered));
    // The desk's schedule is the game's only while the desk lives.
    run.Quit();
}

struct FuelTick {
    /// Relative to the maximum.
    int Fuel;
    /// Since the period of the last unit began, in periods.
    double PeriodsAgo;
    int Added;
    /// Whole periods by which the start of the current period moves on.
    int PeriodsTaken;
};

class GameFuelTimer : public testing::TestWithParam<FuelTick> {};

TEST_P(GameFuelTimer, AddsWholePeriodsUpToTheMaximumAndCarriesTheRestOver) {
    const FuelTick tick = GetParam();
    GameRun run(Veteran());
    run.Fps = 10;
    run.ToDepot();
    const ConfigData& config = *LoadManager::Config();
    const Minutes period{config.addFuelMinutes};
    const int fuel = config.maxFuel + tick.Fuel;
    ThePlayer().SetCurrency(fuel, CurrencyType::Fuel);
    // Set back by the case's periods, so 2.5 periods ago leaves two whole ones due and half a one
    // running.
    const DateTime lastFuel = Now() - std::chrono::round<Ticks>(tick.PeriodsAgo * period);
    ThePlayer().LastFuel = lastFuel;

    // The timer ticked when the game loaded; the next tick is within a minute, and is looked at as it happens.
    const bool full = tick.Fuel >= 0;
    // A changed LastFuel is the sign of a tick that did something; when less than a period has
    // passed it stays and the wait runs out, as expected.
    const bool ticked = run.RunUntil([&] { return ThePlayer().LastFuel != lastFuel; }, 61);
    ASSERT_EQ(ticked, full || tick.Added > 0);
    EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Fuel), fuel + tick.Added);
    if (full) {
        // The next period begins a minute after the tank is no longer full.
        EXPECT_NEAR(Minutes(ThePlayer().LastFuel - Now()).count(), 1, 1e-6);
    } else {
        // The start moves by whole periods rather than to the present, so with 2.5 periods gone
        // the half one still counts.
        EXPECT_NEAR(Minutes(ThePlayer().LastFuel - lastFuel).count(), (tick.PeriodsTaken * period).count(), 1e-6);
    }

    run.Step(5);
    const auto transactions = run.Events("ItemTransaction");
    ASSERT_EQ(transactions.size(), tick.Added > 0 ? 1u : 0u);
    if (tick.Added > 0) {
        const auto& context = transactions.back()["standartContexts"];
        EXPECT_EQ(context["reason"], "TimerFuel");
        EXPECT_EQ(context["itemName"], "Fuel");
        EXPECT_EQ(context["itemIncomeAmount"], tick.Added);
        EXPECT_EQ(context["itemAmount"], fuel + tick.Added);
    }
}

// With one unit missing and 2.5 periods gone, one unit is added but both periods are used up, so
// none is saved for later. With half a period gone nothing moves, and a full tank takes no unit.
INSTANTIATE_TEST_SUITE_P(Ticks, GameFuelTimer,
                         testing::Values(FuelTick{-4, 2.5, 2, 2}, FuelTick{-1, 2.5, 1, 2}, FuelTick{-4, 0.5, 0, 0},
                                         FuelTick{-9, 2.5, 2, 2}, FuelTick{0, 3, 0, 0}));

TEST(GameFuel, NoFuelShowsTheWaitUntilTheNextUnitAsItIsNow) {
    // A balance below zero has to be treated like an empty tank.
    for (const int fuel : {0, -2}) {
        GameRun run(Veteran());
        run.ToDepot();
        ThePlayer().SetCurrency(fuel, CurrencyType::Fuel);
        // With the bonus already taken, the failed start shows the wait and not an offer.
        ThePlayer().CompleteBonus("YardCrewFuel");
        const int period = LoadManager::Config()->addFuelMinutes;
        // Half a period and a half minute ago: the timer's last tick may have seen the whole period still ahead.
        ThePlayer().LastFuel = Now() - std::chrono::round<Ticks>(Minutes(period / 2.0 + 0.5));
        EXPECT_FALSE(run.TheGame().StartGame());
        run.Step();
        // With a period of 30 minutes, 15.5 have passed and 14.5 are left, which is shown rounded
        // up as 15.
        const int wait = static_cast<int>(std::ceil(period / 2.0 - 0.5));
        EXPECT_TRUE(Shows(run, "try after " + std::to_string(wait) + " minutes")) << "fuel " << fuel;
        EXPECT_FALSE(run.TheGame().IsStarted());
    }
}

TEST(GameFuel, AClockSetBackStartsThePeriodOverRatherThanStoppingTheFuel) {
    GameRun run(Veteran());
    run.Fps = 10;
    run.ToDepot();
    ThePlayer().SetCurrency(0, CurrencyType::Fuel);
    ThePlayer().CompleteBonus("YardCrewFuel");
    const DateTime ahead = Now() + std::chrono::hours{24};
    ThePlayer().LastFuel = ahead;
    const int period = LoadManager::Config()->addFuelMinutes;
    EXPECT_FALSE(run.TheGame().StartGame());
    run.Step();
    // The wait is a whole period, not that period plus the day by which LastFuel is ahead.
    EXPECT_TRUE(Shows(run, "try after " + std::to_string(period) + " minutes"));

    // The next tick replaces the start that lies in the future but adds nothing for it.
    ASSERT_TRUE(run.RunUntil([&] { return ThePlayer().LastFuel != ahead; }, 61));
    EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Fuel), 0);
    // The new period has to pass in full, and the tick that notices it may come up to a minute
    // later.
    ASSERT_TRUE(run.RunUntil([&] { return ThePlayer().GetCurrency(CurrencyType::Fuel) == 1; }, period * 60 + 61));
}

TEST(GameDepot, ALocomotiveThatCannotBeUsedFallsBackToTheBaseTrain) {
    // Neither the asked-for item nor item 1000 is a usable locomotive.
    GameRun run(Veteran(R"("Soft": 300, "Fuel": 5)", R"({"Id": 1001, "Type": 1000, "DataId": "Pioneer"})"));
    run.ToDepot();
    run.TheGame().LoadTrain(999);
    const Train* train = run.TheGame().Train();
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->GetItem()->DataId, DataIdOf(LoadManager::Config()->startTrain.front().item));
    // The base locomotive is stored as a new item with an id above 1001, the one in the record,
    // and takes the first place in the saved train.
    EXPECT_GT(train->GetItem()->Id, 1001);
    EXPECT_EQ(ThePlayer().GetPart(0).Id, train->GetItem()->Id);
}

enum class LeaveAt { DuringTheStationWait, AtTheResultPopup };

class GameLeave : public testing::TestWithParam<LeaveAt> {};

TEST_P(GameLeave, LeavingWhileTheLevelEndsCountsTheBattleOnce) {
    GameRun run(Veteran());
    run.ToDepot();
    StartLevel(run);
    const int battles = ThePlayer().TotalBattles();
    run.TheGame().EndLevel(true);
    // The battle is counted by the time the result comes up, so a rise of the counter marks that
    // moment; the other case leaves one frame after the level ends.
    if (GetParam() == LeaveAt::AtTheResultPopup)
        ASSERT_TRUE(run.RunUntil([&] { return ThePlayer().TotalBattles() > battles; }, 10));
    else
        run.Step();

    run.TheGame().LeaveGame();
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().LevelIndex() == Game::DepotLoaded; }, 10));
    // Time for a level ending that is still under way to be counted a second time, if leaving did
    // not stop it.
    run.Run(8);
    EXPECT_EQ(ThePlayer().TotalBattles(), battles + 1);
    const auto ends = run.Events("BattleEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.front()["standartContexts"]["battleResult"], "leave");
}

INSTANTIATE_TEST_SUITE_P(Moments, GameLeave, testing::Values(LeaveAt::DuringTheStationWait, LeaveAt::AtTheResultPopup));

/// Into level 1 from the depot, with the time shift on.
Game& ShiftedLevel(GameRun& run) {
    run.ToDepot();
    StartLevel(run);
    Game& game = run.TheGame();
    game.SetTimeShift();
    return game;
}

TEST(GameLevel, TheTimeShiftOutlastsAPauseAndEndsAtTheNextSpawn) {
    GameRun run(Veteran());
    Game& game = ShiftedLevel(run);
    game.OnPause(true);
    run.Step();
    EXPECT_EQ(run.GetScene().Time().Scale, 0);
    game.OnPause(false);
    run.Step();
    // Resuming must bring back the shifted speed that was in force before the pause, not the
    // normal one.
    EXPECT_EQ(run.GetScene().Time().Scale, Game::TimeShiftValue);
    ASSERT_TRUE(run.RunUntil([&] { return run.GetScene().Time().Scale == Game::TimeScale; }, 60));
}

TEST(GameLevel, AResetEndsTheTimeShift) {
    GameRun run(Veteran());
    Game& game = ShiftedLevel(run);
    // As closing the error popup, skipping the tutorial or leaving through the menu do.
    game.ResetGame();
    ASSERT_TRUE(run.RunUntil([&] { return game.LevelIndex() == Game::DepotLoaded; }, 10));
    run.Run(GameRun::FadeSeconds);
    EXPECT_EQ(run.GetScene().Time().Scale, Game::TimeScale);
    StartLevel(run);
    EXPECT_EQ(run.GetScene().Time().Scale, Game::TimeScale) << "nor does the next battle start shifted";
}

TEST(GameLevel, TheFirstTutorialBattleIsOneScreenChange) {
    // Without a saved game the player is new, so LoadGame leads straight into the tutorial battle
    // and not to the depot.
    GameRun run;
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().AllLoaded(); }));
    run.TheGame().LoadGame();
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().IsLevelLoaded(); }, 60));
    run.Run(4); // Past the fade, when its first hint shows the level again.
    std::vector<std::string> left;
    for (const auto& event : run.Events("ScreenChange"))
        left.push_back(event["standartContexts"]["screenName"]);
    // An event names the screen that was left, so one entry for Loading means a single change.
    EXPECT_THAT(left, testing::ElementsAre("Loading")) << "the battle has not been left";
}

TEST(GameLevel, TheLevelMusicPlaysOnFromWhereALeftBattleStoppedIt) {
    GameRun run(Veteran());
    run.ToDepot();
    SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(sound.DepotMusicEmitter->IsPlaying());
    StartLevel(run);
    run.Run(10);
    ASSERT_TRUE(sound.LevelMusicEmitter->IsPlaying());
    EXPECT_FALSE(sound.DepotMusicEmitter->IsPlaying());
    // Read while the music still plays, as the mark that the second battle has to start from or
    // pass.
    const int left = sound.GetPlayPosition(sound.LevelMusicEmitter);
    EXPECT_GT(left, 5000);

    run.TheGame().LeaveGame();
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().LevelIndex() == Game::DepotLoaded; }, 10));
    run.Run(GameRun::FadeSeconds);
    EXPECT_FALSE(sound.LevelMusicEmitter->IsPlaying());
    EXPECT_TRUE(sound.DepotMusicEmitter->IsPlaying());
    StartLevel(run);
    // Starting over would give a position from the first seconds, far below the mark, which was
    // taken after more than ten.
    EXPECT_GE(sound.GetPlayPosition(sound.LevelMusicEmitter), left);
}

TEST(GameLevel, TheFirstDepotVisitsBattleHintsStayOutOfLaterBattles) {
    // A step between the first visit's hints and the upgrade lessons: no battle hint of the first visit belongs here.
    auto record = nlohmann::json::parse(Veteran());
    record["Player"]["TutorialStep"] = 45;
    GameRun run(record.dump());
    run.ToDepot();
    StartLevel(run);
    Game& game = run.TheGame();
    const TutorialManager& tutorial = TutorialManager::Instance();
    // The fire hint is looked for a second after the battle counts its first checkpoint; -1 stands
    // for no hint on show.
    ASSERT_TRUE(run.RunUntil([&] { return game.GetBattleStats().checkpointsNumber > 0; }));
    run.Run(1);
    EXPECT_EQ(tutorial.ShowedStep(), -1) << "the fire hint";

    const int battles = ThePlayer().TotalBattles();
    game.EndLevel(true);
    ASSERT_TRUE(run.RunUntil([&] { return ThePlayer().TotalBattles() > battles; }, 10));
    run.Run(1);
    EXPECT_EQ(tutorial.ShowedStep(), -1) << "the hint over the result";
}

/// Taps each of the train's objects that `slots` lists, where it stands, and expects the tap to reach that object
/// itself; returns how many were tapped.
template <class Slots>
int TapEachWhereItStands(GameRun& run, Slots Carriage::*slots) {
    const std::vector<PhysicsLayer> touch{PhysicsLayer::Touch};
    int tapped = 0;
    for (const auto& part : run.TheGame().Train()->Carriages())
        for (const auto& slot : (*part).*slots) {
            // Asks the physics for what a touch would meet at that point; with several colliders
            // there, the one returned decides who gets the tap.
            const Collider* hit = run.GetScene().System<Physics>().ColliderAt(slot->GetNode().Position(), touch);
            // The collider may sit on a child, so its owner is searched for up the parents.
            EXPECT_TRUE(hit && hit->GetNode().GetInParents<BaseObject>() == slot.Get())
                << part->GetItem()->DataId << "/" << slot->GetNode().Name() << " loses its tap";
            ++tapped;
        }
    // The callers ask for a minimum, since an empty list of slots would pass with nothing tapped.
    return tapped;
}

TEST(GameLevel, EveryFireOfTheStartTrainTakesATapOnItself) {
    GameRun run(Veteran());
    run.ToDepot();
    StartLevel(run);
    // The fire points must burn before they are tapped, as one that does not burn lets the tap
    // through.
    for (const auto& part : run.TheGame().Train()->Carriages())
        part->Burn();
    EXPECT_GE(TapEachWhereItStands(run, &Carriage::DamageSlots), 4);
}

TEST(GameDepot, AFirePointThatDoesNotBurnLetsATapThroughToTheWeaponSlotBeneath) {
    GameRun run(Veteran());
    run.ToDepot();
    // No part was set on fire here, so the tap has to pass the fire points and reach the weapon
    // slot.
    EXPECT_GE(TapEachWhereItStands(run, &Carriage::WeaponSlots), 4);
}

} // namespace
} // namespace cinderline
