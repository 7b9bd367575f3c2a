#pragma once

#include <string>

namespace cinderline {

class DeviceInformation;
class JsonWriter;

/// The device at one moment, as telemetry reports it.
struct DeviceInfo {
    explicit DeviceInfo(const DeviceInformation& device);

    std::string model;
    std::string platformVersion;
    std::string processorName;
    int cpuCount = 0;
    int cpuFrequency = 0;
    std::string gpuFamily;
    int graphicsMemorySize = 0;
    int systemMemorySize = 0;
    float batteryLevel = 0;
    std::string batteryStatus;

    void Write(JsonWriter& json) const;
};

} // namespace cinderline
