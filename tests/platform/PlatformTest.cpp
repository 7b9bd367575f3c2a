/*
 * Starts Platform on a temporary data folder and checks its services: the folder lock, the
 * settings, the debug panel, sandbox purchases and the opening of addresses, and beside them the
 * rotating event file. Tests that need a service keep the Platform in a local variable and look
 * the service up with Provided. Purchases end through callbacks that run during Platform::Poll, so
 * a test buys, answers the sheet, polls and only then looks at what was recorded.
 */
#include "platform/Platform.h"

#include "platform/DataFolderLock.h"
#include "platform/DebugPanel.h"
#include "platform/DeviceInformation.h"
#include "platform/JsonLinesFile.h"
#include "platform/PaymentService.h"
#include "platform/SandboxPaymentService.h"
#include "platform/UrlOpener.h"
#include "support/Stage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using namespace testing;

struct PlatformTest : Test, Backstage {
    // The folder is claimed and settings.json is read within this call, so a test writes its
    // settings first, and a refusal comes out of here as an exception.
    Platform Start() const { return Platform({.DataFolder = Folder.Path()}); }

    TempDir Folder;
};

TEST_F(PlatformTest, OneGameAtATimeHoldsTheFolderAndKeepsItsDeviceId) {
    std::string deviceId;
    {
        // The inner block ends the first Platform and so frees the folder; without it the start
        // below would throw as well. The lock counts inside one process too, as the refused second
        // start shows.
        const Platform first = Start();
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<DataFolderInUse>(HasSubstr("already running")));
        deviceId = Provided<DeviceInformation>().Facts().UniqueIdentifier;
    }
    const Platform next = Start();
    EXPECT_THAT(deviceId, SizeIs(36));
    EXPECT_EQ(Provided<DeviceInformation>().Facts().UniqueIdentifier, deviceId);
}

TEST_F(PlatformTest, BadSettingsNameTheFieldButNeverAValue) {
    // The marker hunter2 stands where a value would, so a message that echoes its input is caught.
    // The first text breaks off inside its string, so the message can name only the file. The
    // second has one letter too many in its key: an unknown key is refused, not ignored. 91 is
    // just past the highest latitude, 90.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"backendSecret": "hunter2)", "settings.json: expected one JSON object"},
        {R"({"backendSecrets": "hunter2"})", "backendSecrets: not one of"},
        {R"({"backendEndpoint": "file:///hunter2"})", "backendEndpoint: expected an https"},
        {R"({"addressEchoEndpoint": "http://hunter2"})", "addressEchoEndpoint: expected an https"},
        {R"({"location": {"latitude": 91, "longitude": 0}})", "location: expected a latitude"},
        {R"({"debugEntryCode": "hunter2"})", "debugEntryCode: expected digits alone"},
    };
    for (const auto& [text, message] : cases) {
        // Replaces the text of the round before. A refused start has to leave the folder free, or
        // the next round would meet "already running" in place of its own message.
        Folder.Write("settings.json", text);
        EXPECT_THAT([&] { Start(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(message), Not(HasSubstr("hunter2")))));
    }
}

TEST_F(PlatformTest, TheDebugPanelOpensOnlyToTheCodeInTheSettings) {
    Folder.Write("settings.json", R"({"debugEntryCode": "1829"})");
    const Platform platform = Start();
    DebugPanel& panel = Provided<DebugPanel>();

    // The right code is refused as long as the panel is not shown, and an empty one even when it
    // is.
    EXPECT_FALSE(panel.SubmitEntryCode("1829"));
    panel.Show(true);
    EXPECT_FALSE(panel.SubmitEntryCode(""));
    EXPECT_TRUE(panel.SubmitEntryCode("1829"));
}

/// Records how each sandbox purchase ended, and keeps the sheet's answers to give them later.
struct SandboxOrders {
    // A completed purchase adds "product price currency uid store-id", a refused one "uid
    // canceled" or "uid failed".
    std::vector<std::string> Ended;
    // In the order of the purchases: Answers[1] belongs to the second Buy. True confirms, false
    // cancels.
    std::vector<PaymentService::Answer> Answers;
    std::vector<std::string> Notices;

    void Buy(const std::string& product, const std::string& uid) {
        // Both callbacks hold this, as the sheet does, so the object must stay alive and in place
        // until the last Poll.
        Provided<PaymentService>().Purchase(
            {.ProductId = product, .TransactionUid = uid, .Title = "Gems", .PriceUsd = 4.99F},
            [this](const auto& bought, const auto& trUid) {
                Ended.push_back(fmt::format("{} {} {} {} {}", bought.ProductId, bought.LocalPrice, bought.CurrencyCode,
                                            trUid, bought.StoreTransactionId));
            },
            [this](const PurchaseRequest& request, PurchaseRefusal why) {
                Ended.push_back(fmt::format("{} {}", request.TransactionUid,
                                            why == PurchaseRefusal::Canceled ? "canceled" : "failed"));
            });
    }
    void ShowSheet() {
        // Only stores the answer and returns, so several purchases can be open together and be
        // answered in any order.
        Provided<PaymentService>().SetConfirmationSheet([this](const auto&, const std::string& notice, auto answer) {
            Notices.push_back(notice);
            Answers.push_back(std::move(answer));
        });
    }
};

TEST_F(PlatformTest, TheSandboxEndsEachPurchaseAsItsSheetIsAnsweredAndOnlyOnce) {
    Platform platform = Start();
    SandboxOrders orders;
    orders.ShowSheet();
    orders.Buy("gems", "a");
    orders.Buy("gems", "b");
    orders.Buy("gems", "c");
    ASSERT_EQ(orders.Answers.size(), 3U);
    EXPECT_THAT(orders.Notices, Each(HasSubstr("no money is charged")));

    platform.Poll();
    EXPECT_THAT(orders.Ended, IsEmpty()) << "nothing ends before the player answers";
    // b is answered before a, yet the next poll ends a first: purchases end in the order they were
    // made. The second answer to a comes too late to turn its confirmation into a cancellation.
    orders.Answers[1](false);
    orders.Answers[0](true);
    orders.Answers[0](false);
    EXPECT_THAT(orders.Ended, IsEmpty()) << "an answer ends the purchase in a later poll, not inside the sheet";
    platform.Poll();
    EXPECT_THAT(orders.Ended, ElementsAre("gems 4.99 USD a sandbox-a", "b canceled"));
    orders.Answers[2](true);
    // The first of these polls ends c, and the second must add nothing.
    platform.Poll();
    platform.Poll();
    EXPECT_THAT(orders.Ended, ElementsAre("gems 4.99 USD a sandbox-a", "b canceled", "gems 4.99 USD c sandbox-c"));
}

TEST_F(PlatformTest, WithoutASheetTheSandboxRefusesAPurchaseNobodyAgreedTo) {
    Platform platform = Start();
    SandboxOrders orders;
    orders.Buy("gems", "a");
    platform.Poll();
    // Failed and not canceled, since no player was there to say no.
    EXPECT_THAT(orders.Ended, ElementsAre("a failed"));
}

TEST_F(PlatformTest, ASandboxToldToFailFailsTheNextConfirmedPurchaseOnly) {
    Platform platform = Start();
    SandboxOrders orders;
    orders.ShowSheet();
    // The switch belongs to the sandbox, hence the cast; with another service provided it would
    // throw std::bad_cast. The failure is not used up by a, which is cancelled, but by b, the
    // first confirmed purchase, and c goes through again.
    dynamic_cast<SandboxPaymentService&>(Provided<PaymentService>()).FailNextPurchase();
    orders.Buy("gems", "a");
    orders.Buy("gems", "b");
    orders.Buy("gems", "c");
    orders.Answers[0](false);
    orders.Answers[1](true);
    orders.Answers[2](true);
    platform.Poll();
    EXPECT_THAT(orders.Ended, ElementsAre("a canceled", "b failed", "gems 4.99 USD c sandbox-c"));
}

TEST_F(PlatformTest, OpensNeitherFilesNorOptionsAsAddresses) {
    const Platform platform = Start();
    for (const char* url : {"file:///etc/passwd", "--help", "run.desktop", ""})
        EXPECT_FALSE(Provided<UrlOpener>().Open(url)) << url;
}

TEST_F(PlatformTest, AnEventFileRotatesWhenFullAndCatchesUpAfterAFailure) {
    // "[1]" and its newline take 4 characters, so two lines fill the limit of 8 and the third
    // moves them to events.jsonl.1. Written as given, with its inner spaces, the first line would
    // take 6.
    JsonLinesFile file(Folder.Path() / "out/events.jsonl", 8);
    // A file named out stands where the folder has to be, so the first append cannot reach the
    // disk. The line is kept, and the second append writes both in order once the way is clear.
    Folder.Write("out", "in the way");
    file.Append("[ 1 ]");
    std::filesystem::remove(Folder.Path() / "out");
    file.Append("[2]");
    file.Append("[3]");

    EXPECT_EQ(Folder.Read("out/events.jsonl.1"), "[1]\n[2]\n");
    EXPECT_EQ(Folder.Read("out/events.jsonl"), "[3]\n");
}

} // namespace
} // namespace cinderline
