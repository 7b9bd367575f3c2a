#pragma once

#include "platform/DeviceInformation.h"

#include <filesystem>

namespace cinderline {

/// What Linux tells about the machine. Its identifier is a random one in the data folder, not the system's own.
class DesktopDevice final : public DeviceInformation {
public:
    /// Unless `needsNetwork`, every service is on this machine and so is always in reach.
    DesktopDevice(const std::filesystem::path& dataFolder, std::string graphicsName, bool needsNetwork);

    const DeviceFacts& Facts() const override { return _facts; }
    BatteryState Battery() const override;
    NetworkReachability Reachability() const override;

private:
    DeviceFacts _facts;
    bool _needsNetwork;
};

} // namespace cinderline
