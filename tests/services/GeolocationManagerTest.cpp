/*
 * Runs the geolocation manager against a loopback HTTP server, a device that speaks English and
 * coordinates chosen by the test. `Collect` points the user's settings at the server, provides the
 * location, loads the scene and steps it until the log tells how the location request ended. The
 * filled `GeoInfo` is what the tests compare. Progress is read from the log alone, so the debug
 * categories have to be started before the wait, and a changed log text would break it.
 */
#include "services/GeolocationManager.h"

#include "platform/DebugPanel.h"
#include "platform/LocalSettings.h"
#include "platform/LocationService.h"
#include "platform/web/HttpWebRequests.h"
#include "services/DebugManager.h"
#include "support/FixedDevice.h"
#include "support/LoopbackBackend.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using namespace testing;

/// For `StageWith`: what the user wrote down, the desktop's own web requests, and a debug panel.
struct GeoWorld {
    // The services stand before the `Provide` members that refer to them. Members are destroyed in
    // reverse order, so each service is withdrawn before it dies.
    LocalSettings User;
    HttpWebRequests Web{{}};
    DebugPanel Panel{""};

private:
    Provide<LocalSettings> _user{User};
    Provide<WebRequests> _web{Web};
    Provide<DebugPanel> _panel{Panel};
};

/// Web requests whose answers are lost: each promise is dropped before it is kept.
struct DroppedRequests final : WebRequests {
    // The promise is a temporary that dies unkept at the end of the statement. The future is
    // therefore ready with a broken promise error, and reading it throws instead of blocking.
    std::future<std::string> Get(std::string) override { return std::promise<std::string>().get_future(); }
};

/// An address echo and a look-up service on loopback.
struct GeolocationManagerTest : Test {
    static std::unique_ptr<httplib::Server> Services() {
        auto services = std::make_unique<httplib::Server>();
        services->Get("/address", [](const auto& request, auto& answer) { answer.body = request.remote_addr; });
        services->Get("/place", [](const auto&, auto& answer) {
            answer.body = R"({"country_name": "Wales", "country_code": "GB", "city": "Cardiff", "postal": 7})";
        });
        return services;
    }

    GeoInfo Collect(std::optional<Coordinates> place, const std::string& echoPath = "/address") {
        Game.User.addressEchoEndpoint = Server.Endpoint() + echoPath;
        // The location ends with `Collect`, so steps that a test makes afterwards run without it.
        FixedLocationService location(place);
        const Provide<LocationService> providedLocation(location);
        Game.Load(R"({"DebugOptions": {}, "GeolocationManager": {}})");
        GeolocationManager& geolocation = GeolocationManager::Instance();
        DebugManager::Initialize(geolocation);
        // The address is read right after this wait, so the tests rely on it being settled before
        // either line is logged. `ASSERT_TRUE` cannot be used in a function that returns a value.
        EXPECT_TRUE(Eventually([&] {
            Game.Step();
            return Logged("geo location is disabled by user") || Logged("access granted");
        }));
        return geolocation.Info();
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(
            Game.Logged, [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; });
    }

    // Declared before `Game`, so the server outlives the stage that sends requests to it.
    LoopbackBackend Server{Services()};
    StageWith<FixedDevice, GeoWorld> Game;
};

TEST_F(GeolocationManagerTest, TellsTheLanguageTheAddressAndThePlaceTheUserGave) {
    const GeoInfo info = Collect(Coordinates{.Latitude = 51.5f, .Longitude = -3.18f});
    EXPECT_EQ(info.localeCode, "en");
    EXPECT_EQ(info.ip, "127.0.0.1");
    EXPECT_EQ(info.latitude, "51.5");
    EXPECT_EQ(info.longitude, "-3.18");
    EXPECT_TRUE(Logged("[GEO] access granted, 0sec, -3.18 51.5"));
}

TEST_F(GeolocationManagerTest, WithoutAPlaceOrAnAnswerItTellsOnlyTheLanguage) {
    // No handler is set for this path, so the server answers 404 and the address stays empty.
    const GeoInfo info = Collect(std::nullopt, "/missing");
    EXPECT_EQ(info.localeCode, "en");
    EXPECT_EQ(info.ip, std::nullopt);
    EXPECT_EQ(info.latitude, std::nullopt);
    EXPECT_EQ(info.longitude, std::nullopt);
}

TEST_F(GeolocationManagerTest, AnAnswerLostOnTheWayLeavesTheAddressEmptyAndGoesOn) {
    DroppedRequests dropped;
    const Provide<WebRequests> providedWeb(dropped);
    const GeoInfo info = Collect(std::nullopt);
    EXPECT_EQ(info.ip, std::nullopt);
    EXPECT_TRUE(Logged("request failed"));
}

TEST_F(GeolocationManagerTest, ALookUpFillsWhatItsAnswerHas) {
    Collect(std::nullopt);
    GeolocationManager& geolocation = GeolocationManager::Instance();
    const RoutineHandle lookUp =
        Game.Root().Add<Component>().StartRoutine(geolocation.GetGeoData(Server.Endpoint() + "/place"));
    ASSERT_TRUE(Eventually([&] {
        Game.Step();
        return !lookUp.IsRunning();
    }));
    // Both parsers are given the same answer: the first refuses it, the second takes it.
    EXPECT_FALSE(geolocation.ParseGeoData1());
    EXPECT_TRUE(geolocation.ParseGeoData2());
    EXPECT_EQ(geolocation.Info().countryName, "Wales");
    EXPECT_EQ(geolocation.Info().countryCode, "GB");
    EXPECT_EQ(geolocation.Info().cityName, "Cardiff");
    // The answer's `postal` is the number 7. It is skipped, not turned into "7", and the other
    // fields are still filled.
    EXPECT_EQ(geolocation.Info().zipCode, std::nullopt) << "not a text";
}

} // namespace
} // namespace cinderline
