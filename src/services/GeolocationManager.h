#pragma once

#include "engine/scene/Singleton.h"
#include "services/telemetry/GeoInfo.h"

namespace cinderline {

/// Collects, once, what the user lets the device tell about its location. It stays in memory and is sent nowhere.
class GeolocationManager final : public Component, public Singleton<GeolocationManager> {
public:
    const GeoInfo& Info() const { return _info; }

    /// Asks a look-up service, for one of the parsers to read its answer.
    Routine GetGeoData(std::string uri);
    /// For answers with "country", "countryCode" and so on. False when the answer names no country.
    bool ParseGeoData1();
    /// For answers with "country_name", "country_code" and so on.
    bool ParseGeoData2();

    void Create() override;
    void Start() override { StartRoutine(Collect()); }

private:
    Routine Collect();
    Routine Locate();

    GeoInfo _info;
    std::optional<std::string> _result;
};

} // namespace cinderline
