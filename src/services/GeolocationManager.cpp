/*
 * Gathers what can be known of the device's place: its language code, its address as an outside
 * service sees it, its coordinates, and names and codes from a geolocation answer. Collect waits
 * for the network, then fetches the address and asks the location service, one after the other.
 * GetGeoData is separate: its routine must finish before a ParseGeoData method reads the result. A
 * step that fails leaves its values unset or as they were, and the rest goes on.
 */
#include "services/GeolocationManager.h"

#include "engine/content/ComponentType.h"
#include "platform/DeviceInformation.h"
#include "platform/LocalSettings.h"
#include "platform/web/WebRequests.h"
#include "services/Await.h"
#include "services/DebugManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace cinderline {
namespace {

constexpr RealSeconds NetworkCheckInterval{1};
constexpr float LocationTimeout = 20;
/// A service that is ready with less than this left counts as too late.
constexpr float LeastTimeLeft = 1;

struct AnswerKey {
    const char* Name;
    GeoInfo::Text GeoInfo::*Field;
};

void LogMessage(std::string_view text) {
    DebugManager::LogMessage(Log::GEO, text);
}

/// Leaves `answer` empty when there is no address or the request fails.
Routine Fetch(std::string url, std::optional<std::string>& answer) {
    // Cleared before anything can fail, so an earlier answer is not taken for this one. The
    // reference is used again after the wait, so its target must outlive the routine.
    answer.reset();
    if (url.empty())
        co_return;
    auto request = Provided<WebRequests>().Get(std::move(url));
    co_await Finished(request);
    try {
        // get rethrows the failure of the request, if there was one.
        answer = request.get();
    } catch (const std::exception& error) {
        // A lost answer fails otherwise than a refused one, and leaves the address just as unknown.
        LogMessage(fmt::format("request failed: {}", error.what()));
    }
}

/// The first key is required.
bool CopyTexts(const std::optional<std::string>& answer, std::initializer_list<AnswerKey> keys, GeoInfo& info) {
    // With exceptions turned off, missing or malformed text parses to a discarded value, for which
    // contains is false.
    const auto members = nlohmann::json::parse(answer.value_or(""), nullptr, false);
    if (!members.contains(keys.begin()->Name))
        return false;
    for (const auto& [name, field] : keys)
        if (const auto member = members.find(name); member != members.end() && member->is_string())
            info.*field = member->get<std::string>();
    return true;
}

std::string DegreesText(float degrees) {
    std::string text = fmt::to_string(degrees);
    // 12.5 becomes 12,5 on a device whose decimal separator is a comma.
    std::ranges::replace(text, '.', Provided<DeviceInformation>().Facts().DecimalSeparator);
    return text;
}

} // namespace

CINDERLINE_COMPONENT(GeolocationManager);

void GeolocationManager::Create() {
    _info.localeCode = Provided<DeviceInformation>().Facts().LanguageCode;
}

Routine GeolocationManager::Collect() {
    // Has no time limit: while the network is unreachable, neither step below starts.
    while (Provided<DeviceInformation>().Reachability() == NetworkReachability::NotReachable)
        co_await NetworkCheckInterval;
    co_await Fetch(Provided<LocalSettings>().addressEchoEndpoint, _info.ip);
    co_await Locate();
}

Routine GeolocationManager::Locate() {
    LocationService& service = Provided<LocationService>();
    if (!service.IsEnabledByUser()) {
        LogMessage("geo location is disabled by user");
        co_return;
    }
    LogMessage("geo location is enabled by user");
    service.Start();
    float wait = LocationTimeout;
    while (service.Status() == LocationStatus::Initializing && wait > 0) {
        // Counts down by frame time, so the limit is in seconds, not frames.
        wait -= UnscaledDeltaTime();
        co_await NextFrame{};
    }

    // Tested before the status, so lateness wins: a service ready after 19.5 seconds leaves 0.5
    // and is refused, while one ready after 18 leaves 2 and is used.
    if (wait < LeastTimeLeft) {
        LogMessage("service didn't initialize in 20 seconds");
    } else if (service.Status() == LocationStatus::Failed) {
        LogMessage("connection has failed");
    } else {
        _info.longitude = DegreesText(service.LastLocation().Longitude);
        _info.latitude = DegreesText(service.LastLocation().Latitude);
        LogMessage(
            fmt::format("access granted, {}sec, {} {}", LocationTimeout - wait, *_info.longitude, *_info.latitude));
        service.Stop();
    }
}

Routine GeolocationManager::GetGeoData(std::string uri) {
    return Fetch(std::move(uri), _result);
}

bool GeolocationManager::ParseGeoData1() {
    // The country comes first in the list, so an answer without it is rejected before a field is
    // touched.
    return CopyTexts(_result,
                     {{"country", &GeoInfo::countryName},
                      {"countryCode", &GeoInfo::countryCode},
                      {"continent", &GeoInfo::continentName},
                      {"continentCode", &GeoInfo::continentCode},
                      {"regionName", &GeoInfo::regionName},
                      {"region", &GeoInfo::regionCode},
                      {"city", &GeoInfo::cityName},
                      {"timezone", &GeoInfo::timeZone},
                      {"zip", &GeoInfo::zipCode}},
                     _info);
}

bool GeolocationManager::ParseGeoData2() {
    // In this format region holds the name and region_code the code, whereas the other uses
    // regionName and region. It has no continent name, so that field keeps its earlier value.
    return CopyTexts(_result,
                     {{"country_name", &GeoInfo::countryName},
                      {"country_code", &GeoInfo::countryCode},
                      {"continent_code", &GeoInfo::continentCode},
                      {"region", &GeoInfo::regionName},
                      {"region_code", &GeoInfo::regionCode},
                      {"city", &GeoInfo::cityName},
                      {"timezone", &GeoInfo::timeZone},
                      {"postal", &GeoInfo::zipCode}},
                     _info);
}

} // namespace cinderline
