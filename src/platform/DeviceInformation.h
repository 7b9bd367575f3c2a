#pragma once

#include "engine/core/EnumNames.h"

#include <filesystem>
#include <string>

namespace cinderline {

/// What the running game knows about itself.
struct AppInformation {
    std::string ProductName;
    std::string Version;
    bool IsDevelopmentBuild = false;
    std::filesystem::path DataFolder;
};

/// What does not change during a run. A number that the system does not tell is 0.
struct DeviceFacts {
    std::string UniqueIdentifier;
    std::string Model;
    std::string OperatingSystem;
    std::string ProcessorName;
    int ProcessorCount = 0;
    int ProcessorMegahertz = 0;
    int SystemMegabytes = 0;
    std::string GraphicsName;
    int GraphicsMegabytes = 0;
    std::string LanguageCode; ///< Two letters: "en".
    std::string LanguageName; ///< "English".
    char DecimalSeparator = '.';
    /// Of standard time; daylight saving is left out.
    int BaseUtcOffsetSeconds = 0;
};

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
CINDERLINE_ENUM_NAMES(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

struct BatteryState {
    /// From 0 to 1, or -1 without a battery.
    float Level = -1;
    BatteryStatus Status = BatteryStatus::Unknown;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
CINDERLINE_ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

class DeviceInformation {
public:
    virtual ~DeviceInformation() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual BatteryState Battery() const = 0;
    virtual NetworkReachability Reachability() const = 0;
};

} // namespace cinderline
