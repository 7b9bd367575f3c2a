/*
 * Runs the telemetry manager against a loopback server and checks what arrives there when a start
 * fails, the server leaves and returns, sign-in is refused, the app rests in the background or the
 * game quits. Each test calls Start and Initialize and then runs frames with StepUntil until a
 * condition holds, because answers from the server take a while. Events sent without a session
 * wait in the manager, and the server's own list shows whether they arrive once and in order.
 */
#include "services/CelvoManager.h"

#include "services/TelemetryStage.h"
#include "support/LoopbackBackend.h"

namespace cinderline {
namespace {

using namespace testing;

/// The telemetry manager against a real server on loopback, through the desktop's own HTTP client.
struct CelvoManagerTest : TelemetryStage {
    CelvoManagerTest() {
        // Server is a member, so it exists before this body runs and can tell its endpoint. Both
        // settings are in place before a test calls Start.
        Game.User.backendEndpoint = Server.Endpoint();
        Game.User.backendSecret = LoopbackBackend::Secret;
    }

    // Both ends count: Skip(1, 3) sends steps 1, 2 and 3, and Skip(2, 2) sends just one.
    void Skip(int from, int to) {
        for (int step = from; step <= to; ++step)
            CelvoManager::Instance().SendTutorialStepSkip(step, "step");
    }

    /// The steps of the skip events that the server has, in the order it got them.
    std::vector<int> SkipsReceived() const {
        std::vector<int> steps;
        // "standartContexts" is how the key is spelled in the events themselves, so the lookup has
        // to keep that spelling. Duplicates stay in the list, so that an event delivered twice
        // shows up in a comparison.
        for (const nlohmann::json& event : Server.Events())
            if (event["type"] == "ClientTutorialStepSkipBiEvent")
                steps.push_back(event["standartContexts"]["skippedStepNum"].get<int>());
        return steps;
    }

    /// The results of the loading steps of that name that the server has.
    std::vector<int> StepsReceived(std::string_view name) const {
        std::vector<int> results;
        for (const nlohmann::json& event : Server.Events())
            if (event["type"] == "ClientLoadingStepBiEvent" && event["standartContexts"]["stepName"] == name)
                results.push_back(event["standartContexts"]["stepResult"].get<int>());
        return results;
    }

    LoopbackBackend Server;
};

TEST_F(CelvoManagerTest, RetriesAfterAFailedStartAndDeliversEveryEventInOrder) {
    Server.GoAway();
    CelvoManager& telemetry = Start();
    Skip(1, 3);
    telemetry.Initialize();
    ASSERT_TRUE(StepUntil([&] { return Logged("connection error"); }));
    Game.Run(3);

    // A failed start once left the manager busy for good, and nothing was ever sent.
    Server.ComeBack();
    ASSERT_TRUE(StepUntil([&] { return SkipsReceived().size() == 3; }));

    Server.GoAway();
    // Sent while the manager has not yet noticed the loss, so 4 to 6 meet a failing delivery; 7
    // and 8 come after the session is known to be gone. Both groups must arrive, and in this
    // order.
    Skip(4, 6);
    ASSERT_TRUE(StepUntil([&] { return !telemetry.CelvoLogined(); }));
    Skip(7, 8);
    Game.Run(3);
    Server.ComeBack();
    // At least 8 and not exactly 8: a duplicate then ends the wait and is shown by the comparison
    // below, where an exact count might be stepped over and time out.
    ASSERT_TRUE(StepUntil([&] { return SkipsReceived().size() >= 8; }));
    EXPECT_THAT(SkipsReceived(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // One sign-in for each return of the server; the tries made while it was away do not count.
    EXPECT_EQ(Server.SignIns, 2);
}

TEST_F(CelvoManagerTest, TellsHowTheConnectionWentAndLogsOnlyTheSessionsName) {
    Server.InMaintenance = true;
    CelvoManager& telemetry = Start();
    telemetry.Initialize();
    // In maintenance the init request itself is answered, so "init done" is logged although
    // CelvoInited stays false.
    ASSERT_TRUE(StepUntil([&] { return Logged("init done"); }));
    Game.Run(2);
    EXPECT_FALSE(telemetry.CelvoInited());

    Server.InMaintenance = false;
    // The report of the failed connection can travel only once a connection works, so it arrives
    // late, still with its result 0. The retry that succeeds adds no second CelvoConnect.
    ASSERT_TRUE(StepUntil([&] { return !StepsReceived("CelvoConnect").empty(); }));
    EXPECT_THAT(StepsReceived("CelvoConnect"), ElementsAre(0));
    EXPECT_THAT(StepsReceived("PlayerStorage"), ElementsAre(1));
    EXPECT_TRUE(Logged("sign in done, sessionId session-1"));
    EXPECT_FALSE(Logged(LoopbackBackend::AccessToken));
    EXPECT_FALSE(Logged(LoopbackBackend::Secret));
}

TEST_F(CelvoManagerTest, AfterAFailedSignInItTriesAgainEverLaterAndThenDeliversWhatWaitedInOrder) {
    Server.RefusesSignIn = true;
    CelvoManager& telemetry = Start();
    Skip(1, 2);
    telemetry.Initialize();
    // Counts over the whole log so far, so a count of 2 means that the second try has been
    // refused.
    const auto refusals = [&] {
        return std::ranges::count_if(Game.Logged, [](const LogEntry& entry) {
            return entry.Message.find("sign in error: 403 :: device is banned") != std::string::npos;
        });
    };
    ASSERT_TRUE(StepUntil([&] { return refusals() == 1; }));
    EXPECT_TRUE(Logged("dispose"));

    // Without a trip to the background.
    std::vector<double> waits;
    // Starts at 2 because the first refusal is already in: waits[0] is the time from the first to
    // the second. The condition counts its own calls as frames, and dividing by Fps turns them
    // into seconds.
    for (int tries = 2; tries <= 4; ++tries) {
        int frames = 0;
        ASSERT_TRUE(StepUntil([&] {
            ++frames;
            return refusals() == tries;
        }));
        waits.push_back(frames / static_cast<double>(Game.Fps));
    }
    // Compares the waits only with each other, so the delays can be tuned as long as they keep
    // growing.
    EXPECT_LT(waits[0], waits[1]);
    EXPECT_LT(waits[1], waits[2]);

    // Joins steps 1 and 2, which have been waiting since before the first try.
    Skip(3, 3);
    Server.RefusesSignIn = false;
    ASSERT_TRUE(StepUntil([&] { return SkipsReceived().size() == 3; }));
    EXPECT_THAT(SkipsReceived(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(Logged("reinit after disconnect in background"));
}

TEST_F(CelvoManagerTest, OnlyALongStayInTheBackgroundEndsTheSession) {
    CelvoManager& telemetry = Start();
    telemetry.Initialize();
    ASSERT_TRUE(StepUntil([&] { return telemetry.CelvoLogined(); }));
    const auto away = [&](double seconds) {
        Game.World.SetAppPaused(true);
        Game.Time.Advance(seconds);
        Game.World.SetAppPaused(false);
        // The manager gets one frame to act on the return before the log is looked at.
        Game.Run(1);
    };

    // Exactly 1500 seconds, 25 minutes, still keeps the session; the limit has to be passed, as
    // 1501 does.
    away(1500);
    EXPECT_FALSE(Logged("reinit after disconnect in background"));
    away(1501);
    EXPECT_TRUE(Logged("reinit after disconnect in background"));
    // CelvoLogined alone could still be speaking of the first session, so the second sign-in is
    // awaited too.
    ASSERT_TRUE(StepUntil([&] { return Server.SignIns == 2 && telemetry.CelvoLogined(); }));
    Skip(1, 1);
    EXPECT_TRUE(StepUntil([&] { return SkipsReceived().size() == 1; }));
}

TEST_F(CelvoManagerTest, QuitsAtOnceWhateverTheServerIsDoing) {
    CelvoManager& telemetry = Start();
    telemetry.Initialize();
    ASSERT_TRUE(StepUntil([&] { return telemetry.CelvoLogined(); }));
    // Set after the sign-in, so that the server takes the batch with step 1 and leaves it
    // unanswered while step 2 is added.
    Server.Hangs = true;
    Skip(1, 1);
    ASSERT_TRUE(StepUntil([&] { return Server.Batches > 0; }));
    Skip(2, 2);

    // Has to return with that request still open; a manager that waited for the answer would hold
    // up the test here.
    Game.World.Quit();
    EXPECT_FALSE(telemetry.CelvoInited());
    EXPECT_THAT(SkipsReceived(), IsEmpty());
}

} // namespace
} // namespace cinderline
