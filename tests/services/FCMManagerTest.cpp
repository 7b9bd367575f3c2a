/*
 * Checks how FCMManager starts and what it logs when messages arrive as JSON files in a folder.
 * StartPush brings up the stage, initialises the push manager and then telemetry, which hands over
 * the outcome as the loading step named Firebase. After that, polling the InboxPushClient delivers
 * the files from push/inbox, and the log lines marked [FCM] show what became of them.
 */
#include "services/FCMManager.h"

#include "platform/push/InboxPushClient.h"
#include "services/TelemetryStage.h"

namespace cinderline {
namespace {

using namespace testing;

/// Push messaging through the desktop's inbox folder.
struct FCMManagerTest : TelemetryStage {
    /// The manager lets go of the client when it goes, which must be while the client is still there.
    ~FCMManagerTest() override {
        // This body runs before the members are destroyed and before the base class takes down the
        // game, so Push still exists here. Find may yield no manager, and then there is nothing to
        // destroy.
        if (FCMManager* manager = FCMManager::Find())
            manager->GetNode().Destroy();
    }

    FCMManager& StartPush() {
        CelvoManager& telemetry = Start();
        Game.Load(R"({"FCMManager": {}})");
        FCMManager& manager = FCMManager::Instance();
        manager.Initialize();
        telemetry.Initialize();
        return manager;
    }

    std::string FirebaseStep() {
        // Waits for three steps because the one sought may not be the first; an empty result means
        // that it was not among them.
        EXPECT_TRUE(StepUntil([&] { return HandedOver("LoadingStep").size() >= 3; }));
        for (const std::string& step : HandedOver("LoadingStep"))
            if (step.find(R"("stepName": "Firebase")") != std::string::npos)
                return step;
        return "";
    }

    std::vector<std::string> PushLines() const {
        std::vector<std::string> lines;
        for (const LogEntry& entry : Game.Logged)
            if (const auto at = entry.Message.find("[FCM] "); at != std::string::npos)
                lines.push_back(entry.Message.substr(at + 6));
        return lines;
    }

    InboxPushClient Push{Game.Folder.Path()};

private:
    // Refers to Push, so it is declared after it and destroyed before it.
    Provide<PushClient> _push{Push};
};

TEST_F(FCMManagerTest, LogsTheTokenHiddenAndEachMessageOnceInOrder) {
    const FCMManager& manager = StartPush();
    EXPECT_THAT(FirebaseStep(), HasSubstr(R"("stepResult": 1,)"));
    EXPECT_TRUE(manager.Inited());

    // Written first but logged second: the inbox is read by file name, not by the order in which
    // the files came.
    Game.Folder.Write("push/inbox/2.json", R"({"from": "depot", "data": {"fuel": "1", "offer": "crate"}})");
    Game.Folder.Write("push/inbox/1.json", R"({"notification": {"title": "Raid", "body": "Go!", "channelId": "base"},
        "link": "https://example.org/x"})");
    // The sender is a number where a text is expected, so the file is set aside as 3.json.rejected
    // and logs no message.
    Game.Folder.Write("push/inbox/3.json", R"({"from": 7})");
    Push.Poll();
    // The first poll has used up the files, so this one must not log anything again.
    Push.Poll();
    Game.TakeLog(LogKind::Warning);

    std::string token = Game.Folder.Read("push/token");
    token.erase(token.find_last_not_of('\n') + 1);
    // A token of 4 characters would have nothing hidden, and for a shorter one the unsigned size -
    // 4 below would wrap around. One of 10 characters is expected as six asterisks and its last
    // four characters.
    ASSERT_GT(token.size(), 4u);
    EXPECT_THAT(PushLines(),
                ElementsAre("Received Registration Token: " + std::string(token.size() - 4, '*') +
                                token.substr(token.size() - 4),
                            "Received a new message. Title: 'Raid'. Body: 'Go!'. Android channel_id: base. "
                            "Link: https://example.org/x.",
                            "Received a new message. From: depot. Data:  fuel: 1  offer: crate"));
    EXPECT_TRUE(std::filesystem::exists(Game.Folder.Path() / "push/inbox/3.json.rejected"));
    EXPECT_FALSE(std::filesystem::exists(Game.Folder.Path() / "push/inbox/1.json"));
}

TEST_F(FCMManagerTest, WithoutItsFolderPushMessagingIsOffAndSaysSo) {
    // With a file in its place the push folder cannot be used. The failure has to show in three
    // places: the loading step, Inited and the log.
    Game.Folder.Write("push", "a file where the folder should be");
    const FCMManager& manager = StartPush();
    EXPECT_THAT(FirebaseStep(), HasSubstr(R"("stepResult": 0,)"));
    EXPECT_FALSE(manager.Inited());
    EXPECT_THAT(PushLines(), ElementsAre("Error: Could not resolve all Firebase dependencies: UnavailableOther"));
}

} // namespace
} // namespace cinderline
