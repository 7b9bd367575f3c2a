/*
 * Checks when reminders are due, and that the manager schedules and reports them. The first test
 * works on plain `NotificationTimes` values with no game around them. The others load a small
 * game, empty the tank and schedule, then move a virtual clock and poll the desktop's schedule,
 * which collects what it would have shown. A click travels the other way: it is left on the stage,
 * picked up by a poll and then read from the manager.
 */
#include "services/NotificationManager.h"

#include "services/NotificationTimes.h"
#include "support/GameData.h"
#include "support/NotificationDesk.h"
#include "support/TimeZone.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using namespace std::chrono;
using namespace testing;

// Midnight, so adding hours gives the time of day directly.
constexpr local_days Today = local_days{2027y / January / 5};

/// A window from 10:00 to 22:00, with four units of fuel to go at 30 minutes each.
NotificationTimes At(LocalTime now, int fuel, seconds sinceLastFuel) {
    return {.Now = now,
            .WindowFrom = hours{10},
            .WindowTo = hours{22},
            .LastLoginDays = 3,
            .Fuel = fuel,
            .MaxFuel = 5,
            .FuelInterval = minutes{30},
            .SinceLastFuel = sinceLastFuel};
}

TEST(NotificationTimes, EachReminderComesAtItsTimeInsideTheWindowOrNotAtAll) {
    const LocalTime noon = Today + hours{12};
    // 25:06 of the 30 minutes have passed, which leaves 4:54 for the first unit. That is too near
    // for its own reminder, but the full tank needs four more units, two hours on top, and keeps
    // its reminder.
    const NotificationTimes almostDue = At(noon, 0, seconds{25 * 60 + 6});
    EXPECT_EQ(almostDue.OneFuelRecovered(), std::nullopt) << "under five minutes to go";
    EXPECT_EQ(almostDue.AllFuelRecovered(), noon + seconds{4 * 60 + 54} + hours{2});
    EXPECT_EQ(At(noon, 0, minutes{10}).OneFuelRecovered(), noon + minutes{20});
    // The first-unit reminder is for an empty tank only; with one unit left there is none.
    EXPECT_EQ(At(noon, 1, minutes{10}).OneFuelRecovered(), std::nullopt);

    // One unit is missing and four minutes remain, so the full tank also falls under the
    // five-minute limit.
    const NotificationTimes lastUnit = At(noon, 4, minutes{26});
    EXPECT_EQ(lastUnit.OneFuelRecovered(), std::nullopt);
    EXPECT_EQ(lastUnit.AllFuelRecovered(), std::nullopt);
    EXPECT_EQ(At(noon, 5, minutes{0}).AllFuelRecovered(), std::nullopt);

    // The whole tank arrives out of hours: late in the evening, after midnight, or early in the morning.
    EXPECT_EQ(At(Today + hours{21} + minutes{30}, 3, minutes{0}).AllFuelRecovered(), Today + days{1} + hours{10});
    // Three units take 90 minutes, so the tank is full at 01:20 the next day and the reminder
    // waits for 10:00 of that same day, not of the day after.
    EXPECT_EQ(At(Today + hours{23} + minutes{50}, 2, minutes{0}).AllFuelRecovered(), Today + days{1} + hours{10});
    // Four units from 05:00 are ready at 07:00, before the window opens, so the reminder moves to
    // 10:00 today.
    EXPECT_EQ(At(Today + hours{5}, 1, minutes{0}).AllFuelRecovered(), Today + hours{10});

    // Days are counted by date and the reminder comes when the window opens, so noon on the 5th
    // gives 10:00 on the 8th.
    EXPECT_EQ(At(noon, 5, minutes{0}).LastLogin(), Today + days{3} + hours{10});
    NotificationTimes sameDay = At(noon, 5, minutes{0});
    sameDay.LastLoginDays = 0;
    EXPECT_EQ(sameDay.LastLogin(), std::nullopt) << "the window opened this morning";
}

struct NotificationManagerTest : Test {
    NotificationManagerTest() {
        Content.Write("records/Levels/First.json", R"({"enabled": true, "index": 1})");
        Content.Write("records/Trains/Engine.json", R"({"enabled": true})");
        Content.Write("records/Config/Config.json", R"({"startLevel": "First", "tutorial0Level": "First",
            "startTrain": [{"item": "Engine"}], "maxFuel": 5, "addFuelMinutes": 30})");
    }

    // Kept out of the constructor so that a test can also run without these texts.
    void AddNotifications() const {
        Content.Write("records/Notifications/Texts.json", R"({"notificationFrom": "10:00:00",
            "notificationTo": "22:00:00", "lastLoginHeader": "Come back", "lastLoginBody": "Raiders!",
            "oneFuelRecoveredHeader": "One", "oneFuelRecoveredBody": "A run", "allFuelRecoveredHeader": "All",
            "allFuelRecoveredBody": "Full"})");
    }

    /// The game as it goes to the background with an empty tank.
    NotificationManager& Leave() {
        Game.Load(R"({"NotificationManager": {}})");
        LoadRecords(Game);
        StorageManager::LoadStorage();
        StorageManager::Player().SetCurrency(0, CurrencyType::Fuel);
        // Recovery starts from this moment: the first unit is a full 30 minutes away and the whole
        // tank 150.
        StorageManager::Player().LastFuel = Now();
        NotificationManager& notifications = NotificationManager::Instance();
        notifications.Initialize();
        notifications.Shedule();
        return notifications;
    }

    /// What the desktop shows over some days away.
    std::vector<int> ShownWithin(days away) {
        // Time moves in whole hours with a poll after each, so four days take 96 polls. Ids come
        // back in the order shown, and `Game.Shown` is not emptied between calls.
        for (auto passed = hours{0}; passed < away; passed += hours{1}) {
            Game.Time.Advance(3600);
            Game.Schedule.Poll(true);
        }
        std::vector<int> ids;
        std::ranges::transform(Game.Shown, std::back_inserter(ids), [](const auto& shown) { return shown.first; });
        return ids;
    }

    // Declared before `Game`, so the zone is set before the stage is built. The window's hours are
    // local time and here equal UTC.
    TimeZone Zone{"UTC0"};
    TempDir Content;
    StageWith<NotificationDesk, GameData> Game{Content.Path()};
};

TEST_F(NotificationManagerTest, WhileAwayThePlayerIsCalledBackForFuelAndAfterDays) {
    AddNotifications();
    Leave();
    // The clock starts at noon: the first unit is due at 12:30, the full tank at 14:30 and the
    // call back after three days at 10:00.
    EXPECT_THAT(ShownWithin(days{4}), ElementsAre(10001, 10002, 10000));
    EXPECT_THAT(Game.Shown[0].second, AllOf(Field(&LocalNotification::Title, "One"),
                                            Field(&LocalNotification::IntentData, "OneFuelRecovered"),
                                            Field(&LocalNotification::SmallIcon, "icon_small")));
    EXPECT_EQ(Game.Shown[2].second.FireTime, VirtualClock::DefaultStart + days{3} - hours{2});
}

TEST_F(NotificationManagerTest, WithoutItsTextsOrWhenMutedNothingIsScheduled) {
    NotificationManager& notifications = Leave();
    EXPECT_TRUE(notifications.Inited());
    EXPECT_THAT(ShownWithin(days{4}), IsEmpty());

    AddNotifications();
    // The records are read afresh to bring in the texts. With those present, only the mute flag
    // can keep the second schedule empty.
    LoadManager::Clear();
    LoadRecords(Game);
    StorageManager::Settings().Set(SettingsFlag::NotificationsMuted, true);
    notifications.LoadSettings();
    notifications.Shedule();
    EXPECT_THAT(ShownWithin(days{4}), IsEmpty());
}

TEST_F(NotificationManagerTest, TheNotificationThatOpenedTheGameIsToldOnceByItsKind) {
    NotificationManager& notifications = Leave();
    for (const auto& [data, kind] :
         {std::pair{"onefuelrecovered", PushType::OneFuelRecovered},
          std::pair{"AllFuelRecovered", PushType::AllFuelRecovered}, std::pair{"Coal", PushType::None}}) {
        Game.Click = NotificationIntent{.Id = 10001, .IntentData = data};
        // The poll delivers the click to the manager. Case does not matter in the data, and an
        // unknown text gives `None`.
        Game.Schedule.Poll(true);
        EXPECT_EQ(notifications.CheckIntentData(), kind) << data;
        // The first read uses the click up, so a second one finds nothing.
        EXPECT_EQ(notifications.CheckIntentData(), PushType::None);
    }
}

} // namespace
} // namespace cinderline
