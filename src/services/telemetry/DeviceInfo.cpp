/*
 * Copies the hardware facts and one battery reading into plain fields when the object is built;
 * Write then puts those fields into one JSON object. The device is not asked again, so a late
 * Write still reports the moment of construction.
 */
#include "services/telemetry/DeviceInfo.h"

#include "platform/DeviceInformation.h"
#include "platform/JsonWriter.h"

namespace cinderline {

DeviceInfo::DeviceInfo(const DeviceInformation& device) {
    const DeviceFacts& facts = device.Facts();
    model = facts.Model;
    platformVersion = facts.OperatingSystem;
    processorName = facts.ProcessorName;
    cpuCount = facts.ProcessorCount;
    // The field names drop the units: the frequency is in megahertz, and both memory sizes below
    // are in megabytes.
    cpuFrequency = facts.ProcessorMegahertz;
    gpuFamily = facts.GraphicsName;
    graphicsMemorySize = facts.GraphicsMegabytes;
    systemMemorySize = facts.SystemMegabytes;

    // Read once, so that level and status come from the same reading.
    const BatteryState battery = device.Battery();
    batteryLevel = battery.Level;
    batteryStatus = NameOf(battery.Status);
}

void DeviceInfo::Write(JsonWriter& json) const {
    json.BeginObject()
        .Member("model", model)
        .Member("platformVersion", platformVersion)
        .Member("processorName", processorName)
        .Member("cpuCount", cpuCount)
        .Member("cpuFrequency", cpuFrequency)
        .Member("gpuFamily", gpuFamily)
        .Member("graphicsMemorySize", graphicsMemorySize)
        .Member("systemMemorySize", systemMemorySize)
        .Member("batteryLevel", batteryLevel)
        .Member("batteryStatus", batteryStatus)
        .EndObject();
}

} // namespace cinderline
