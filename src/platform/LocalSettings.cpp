/*
 * Turns the settings file into a LocalSettings and refuses it at the first field that does not
 * fit. Load parses the text and gives each member to ReadField, whose helpers check the value and
 * throw std::invalid_argument saying what was expected. Load puts the file and field in front and
 * throws that as std::runtime_error. An absent file is read as an empty object, which leaves the
 * defaults.
 */
#include "platform/LocalSettings.h"

#include "platform/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cinderline {
namespace {

using nlohmann::json;

constexpr float MaxLatitude = 90;
constexpr float MaxLongitude = 180;

std::string ReadText(const json& value) {
    if (!value.is_string())
        throw std::invalid_argument("expected a text");
    return value.get<std::string>();
}

std::string ReadEndpoint(const json& value, bool needsTls) {
    std::string url = ReadText(value);
    if (url.empty() || url.starts_with("https://") || (!needsTls && url.starts_with("http://")))
        return url;
    throw std::invalid_argument(needsTls ? "expected an https:// address" : "expected an https:// or http:// address");
}

/// The debug panel's keypad has digits alone; any other code would lock the panel for good.
std::string ReadEntryCode(const json& value) {
    std::string code = ReadText(value);
    // This holds for an empty code too, so an empty text is accepted.
    if (!std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("expected digits alone, which the keypad can type");
    return code;
}

float ReadDegrees(const json& place, const char* name, float limit) {
    const auto degrees = place.find(name);
    // The order matters: a missing name has no value to look at, and only a number can be read as
    // a float. A `place` that is not an object finds nothing and fails here as well. The limits
    // themselves are allowed, so a latitude of 90 passes and 90.5 does not.
    if (degrees == place.end() || !degrees->is_number() || std::abs(degrees->get<float>()) > limit)
        throw std::invalid_argument(fmt::format("expected a {0} from -{1} to {1}", name, limit));
    return degrees->get<float>();
}

// An unknown name is an error, so a misspelt field does not go unnoticed. A new field needs a
// branch here and its name in the last message.
void ReadField(LocalSettings& settings, const std::string& name, const json& value) {
    if (name == "backendEndpoint")
        settings.backendEndpoint = ReadEndpoint(value, false);
    else if (name == "backendSecret")
        settings.backendSecret = ReadText(value);
    else if (name == "certificateFile")
        settings.certificateFile = ReadText(value);
    else if (name == "addressEchoEndpoint")
        settings.addressEchoEndpoint = ReadEndpoint(value, true);
    else if (name == "location")
        settings.location = {ReadDegrees(value, "latitude", MaxLatitude),
                             ReadDegrees(value, "longitude", MaxLongitude)};
    else if (name == "debugEntryCode")
        settings.debugEntryCode = ReadEntryCode(value);
    else
        throw std::invalid_argument("not one of backendEndpoint, backendSecret, certificateFile, "
                                    "addressEchoEndpoint, location, debugEntryCode");
}

bool IsRemote(const std::string& url) {
    // The host is looked for right behind "://", so the same word later in a path does not make an
    // address local. The beginning "127." takes in the whole loopback range.
    const auto hasHost = [&](std::string_view host) { return url.find(fmt::format("://{}", host)) != url.npos; };
    return !url.empty() && !hasHost("localhost") && !hasHost("127.") && !hasHost("[::1]");
}

} // namespace

LocalSettings LocalSettings::Load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "settings.json";
    // The parser's own messages quote the text around a mistake, which may be the secret.
    const json fields = json::parse(ReadWholeFile(file).value_or("{}"), nullptr, false);
    // Broken JSON ends here too, since the parser gives a discarded value instead of throwing.
    if (!fields.is_object())
        throw std::runtime_error(fmt::format("{}: expected one JSON object", file.string()));

    LocalSettings settings;
    for (const auto& [name, value] : fields.items()) {
        try {
            ReadField(settings, name, value);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), name, error.what()));
        }
    }
    // A relative path is taken from the data folder, while an absolute one replaces the folder in
    // the join. Without the test, an unset path would turn into the folder itself and no longer be
    // empty.
    if (!settings.certificateFile.empty())
        settings.certificateFile = dataFolder / settings.certificateFile;
    return settings;
}

bool LocalSettings::NamesAnotherMachine() const {
    return IsRemote(backendEndpoint) || IsRemote(addressEchoEndpoint);
}

} // namespace cinderline
