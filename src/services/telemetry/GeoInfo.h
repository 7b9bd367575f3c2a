#pragma once

#include <optional>
#include <string>

namespace cinderline {

/// Where the device is, as far as is known. No event carries it.
struct GeoInfo {
    using Text = std::optional<std::string>;

    Text ip;
    Text latitude;
    Text longitude;
    Text localeCode;
    Text continentCode;
    Text continentName;
    Text countryCode;
    Text countryName;
    Text regionCode;
    Text regionName;
    Text cityName;
    Text zipCode;
    Text timeZone;
};

} // namespace cinderline
