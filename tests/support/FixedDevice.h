/*
 * Gives a stage an application and a device with fixed values, and provides both for as long as
 * the stage lives. Tests can spell out whole reports because nothing here depends on the machine.
 */
#pragma once

#include "engine/core/Provided.h"
#include "platform/DeviceInformation.h"
#include "support/TempDir.h"

#include <atomic>

namespace cinderline {

/// For `StageWith`: a device whose every value is known, so that the texts that report it can be written down.
struct FixedDevice {
    struct Device final : DeviceInformation {
        const DeviceFacts& Facts() const override { return Known; }
        // A default battery state, which telemetry writes as level -1.0 and status "Unknown".
        BatteryState Battery() const override { return {}; }
        NetworkReachability Reachability() const override { return Network; }

        DeviceFacts Known{.UniqueIdentifier = "device-1",
                          .Model = "Bench",
                          .OperatingSystem = "Testix 1",
                          .ProcessorName = "Quill",
                          .ProcessorCount = 8,
                          .ProcessorMegahertz = 2400,
                          .SystemMegabytes = 16000,
                          .GraphicsName = "none",
                          .LanguageCode = "en",
                          .LanguageName = "English",
                          .BaseUtcOffsetSeconds = 7200};
        // Atomic, so a test may change the network while another thread asks for it.
        std::atomic<NetworkReachability> Network = NetworkReachability::ReachableViaLocalAreaNetwork;
    };

    // Must stay before `App`, which is built from its path.
    TempDir AppFolder;
    AppInformation App{"Cinderline", "1.2.3", false, AppFolder.Path()};
    Device ThisDevice;

private:
    Provide<AppInformation> _app{App};
    Provide<DeviceInformation> _device{ThisDevice};
};

} // namespace cinderline
