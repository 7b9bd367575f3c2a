/*
 * Tests the scheduler on a clock moved by hand and a recording desk in place of the desktop. Each
 * step advances the time and then polls with the window's state, as nothing comes due without a
 * poll.
 */
#include "platform/notifications/DesktopNotificationScheduler.h"

#include "support/NotificationDesk.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using namespace std::chrono_literals;
using namespace testing;

struct DesktopNotificationSchedulerTest : Test, Backstage, NotificationDesk {
    void SetUp() override {
        ASSERT_TRUE(Schedule.Initialize());
        Schedule.RegisterChannel({.Id = "channel"});
    }
    void Send(int id, std::string title, std::chrono::seconds after) {
        Schedule.Send({.Title = std::move(title), .FireTime = Now() + after}, "channel", id);
    }
    void Pass(double seconds, bool minimised) {
        Time.Advance(seconds);
        Schedule.Poll(minimised);
    }
};

TEST_F(DesktopNotificationSchedulerTest, ShowsWhatComesDueWhileMinimisedOnce) {
    Send(1, "replaced", 10s);
    Send(1, "shown", 20s);
    Send(2, "due in the foreground", 30s);
    Send(3, "cancelled", 40s);

    Pass(19, true);
    EXPECT_THAT(Shown, IsEmpty());
    Pass(1, true);
    Pass(10, false);
    Pass(1, true);
    // At 19 s nothing is due. At 20 s the second text for id 1 is shown, its first one at 10 s
    // having been replaced. Id 2 falls due at 30 s in the foreground and is not made up for at 31
    // s.
    EXPECT_THAT(Shown, ElementsAre(Pair(1, Field(&LocalNotification::Title, "shown"))));

    Schedule.CancelAll();
    // Moves the clock from 31 s to 91 s, well past the 40 s of id 3.
    Pass(60, true);
    EXPECT_THAT(Shown, IsEmpty());
}

TEST_F(DesktopNotificationSchedulerTest, AClickAsksForTheWindowAndIsToldOnce) {
    Click = {.Id = 7};
    EXPECT_TRUE(Schedule.Poll(true));
    EXPECT_FALSE(Schedule.Poll(true));
    EXPECT_EQ(Schedule.TakeLastIntent().value().Id, 7);
    EXPECT_FALSE(Schedule.TakeLastIntent());
}

} // namespace
} // namespace cinderline
