#pragma once

#include "platform/LocationService.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cinderline {

/// What the user wrote into the data folder's settings.json. With the defaults nothing leaves the machine.
struct LocalSettings {
    /// The file is optional. Throws, naming file and field but never a value, if it is malformed.
    static LocalSettings Load(const std::filesystem::path& dataFolder);

    bool NamesAnotherMachine() const;

    std::string backendEndpoint;
    std::string backendSecret;
    /// Certificates to trust, for a server with an authority of its own.
    std::filesystem::path certificateFile;
    std::string addressEchoEndpoint;
    std::optional<Coordinates> location;
    std::string debugEntryCode;
};

} // namespace cinderline
