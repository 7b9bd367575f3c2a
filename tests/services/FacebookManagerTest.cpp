/*
 * Checks what FacebookManager reports to an analytics client on a first launch, after a stay in
 * the background and when the client does not start. FirstLaunch provides the client before the
 * manager is loaded, asks for the install event and then lets telemetry hand over its loading
 * steps. The outcome is read from two sides: the reports in the analytics file and the result in
 * the step named Facebook.
 */
#include "services/FacebookManager.h"

#include "platform/FileAnalyticsClient.h"
#include "services/TelemetryStage.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace cinderline {
namespace {

using namespace testing;

/// An analytics service that cannot be reached: its initialisation finishes, and fails.
struct UnreachableAnalytics final : AnalyticsClient {
    bool IsInitialized() const override { return false; }
    // Calls back from within Initialize while IsInitialized stays false, so the manager must ask
    // for the state and not take the callback for success.
    void Initialize(std::function<void()> finished) override { finished(); }
    void ActivateApp() override {}
    void LogAppEvent(std::string_view, std::optional<float>, const AnalyticsParameters&) override {
        // Fails the running test from inside the call, so a test needs no check of its own for
        // stray events.
        ADD_FAILURE() << "an event went out without an initialised client";
    }
    void LogPurchase(float, std::string_view, const AnalyticsParameters&) override {}
};

struct FacebookManagerTest : TelemetryStage {
    /// Starts the game as on its first launch, and hands over what telemetry has.
    std::string FirstLaunch(AnalyticsClient& analytics) {
        // Lasts only until this function returns, so a test that goes on using the analytics
        // client has to provide it again.
        const Provide<AnalyticsClient> provided(analytics);
        CelvoManager& telemetry = Start();
        Game.Load(R"({"FacebookManager": {}})");
        StorageManager::InitFirstLaunch();
        FacebookManager::Instance().LogAppInstallEvent();
        telemetry.Initialize();
        // The Facebook step need not come first, so three are awaited before the search; an empty
        // result means that it was not found.
        EXPECT_TRUE(StepUntil([&] { return HandedOver("LoadingStep").size() >= 3; }));
        for (const std::string& step : HandedOver("LoadingStep"))
            if (step.find(R"("stepName": "Facebook")") != std::string::npos)
                return step;
        return "";
    }

    /// Each report in the analytics file, by its kind and name.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        std::istringstream lines(Game.Folder.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const auto report = nlohmann::json::parse(line);
            // A missing key counts as empty text, so a report without a name becomes "activation "
            // with the space at its end.
            reports.push_back(report.value("kind", "") + " " + report.value("name", ""));
        }
        return reports;
    }
};

TEST_F(FacebookManagerTest, TheFirstLaunchReportsTheInstallOnceTheClientIsUp) {
    FileAnalyticsClient analytics(Game.Folder.Path());
    EXPECT_THAT(FirstLaunch(analytics), HasSubstr(R"("stepResult": 1,)"));
    // The install event goes out after the activation, although it was asked for before telemetry
    // started, and ahead of the activation's own event.
    EXPECT_THAT(Reports(),
                ElementsAre("activation ", "event fb_mobile_first_app_launch", "event fb_mobile_activate_app"));
    EXPECT_TRUE(Logged("[FB] log app install"));
}

TEST_F(FacebookManagerTest, OnlyAComebackAfterMoreThanAnHourIsANewActivation) {
    FileAnalyticsClient analytics(Game.Folder.Path());
    FirstLaunch(analytics);
    const Provide<AnalyticsClient> provided(analytics);
    // Exactly an hour, 3600 seconds, adds nothing; 3601 adds an activation and its event. The list
    // grows from three reports to five, and the first-launch event is not repeated.
    for (const double away : {3600.0, 3601.0}) {
        Game.World.SetAppPaused(true);
        Game.Time.Advance(away);
        Game.World.SetAppPaused(false);
    }
    EXPECT_THAT(Reports(), ElementsAre("activation ", "event fb_mobile_first_app_launch",
                                       "event fb_mobile_activate_app", "activation ", "event fb_mobile_activate_app"));
}

TEST_F(FacebookManagerTest, AFailedStartIsReportedAsFailedAndSendsNothing) {
    UnreachableAnalytics analytics;
    EXPECT_THAT(FirstLaunch(analytics), HasSubstr(R"("stepResult": 0,)"));
    // Not even the "log app install" line of a good start may appear, since nothing was sent.
    EXPECT_FALSE(Logged("[FB]"));
}

} // namespace
} // namespace cinderline
