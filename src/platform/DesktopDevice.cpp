/*
 * Gathers facts about a Linux machine from small text files under /sys, /proc and /etc, from the C
 * library and from the user's locale. The constructor reads the lasting facts once, while battery
 * and network are read afresh on each call. A file that is missing reads as empty text or 0, so
 * the callers choose a fallback instead of handling an error.
 */
#include "platform/DesktopDevice.h"

#include "platform/StoredIdentifier.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <clocale>
#include <ctime>
#include <fstream>
#include <thread>

namespace cinderline {
namespace fs = std::filesystem;
namespace {

constexpr long long BytesPerMegabyte = 1 << 20;
constexpr int KilohertzPerMegahertz = 1000;

/// What follows `key` on the first line that starts with it, without separators and quotes.
std::string SystemValue(const fs::path& file, std::string_view key = {}) {
    constexpr std::string_view Padding = " \t:=\"";
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The search starts behind the key, so `PRETTY_NAME="Some Linux"` yields `Some Linux`: the
        // equals sign and both quotes are padding. A matching line without a value is passed over,
        // and with an empty key the first line that has content counts.
        const std::size_t first = line.find_first_not_of(Padding, key.size());
        if (line.starts_with(key) && first != std::string::npos)
            return line.substr(first, line.find_last_not_of(Padding) + 1 - first);
    }
    return {};
}

// Parsing stops at the first character that is no digit, so "2400.000" gives 2400 and empty text
// gives 0.
long long SystemNumber(const fs::path& file, std::string_view key = {}) {
    return std::atoll(SystemValue(file, key).c_str());
}

std::string Or(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

int ProcessorMegahertz() {
    const long long kilohertz = SystemNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The first source is in kilohertz, 3600000 becoming 3600, and is absent on some machines; the
    // second is already in megahertz.
    return static_cast<int>(kilohertz ? kilohertz / KilohertzPerMegahertz : SystemNumber("/proc/cpuinfo", "cpu MHz"));
}

/// Reads the user's locale without making it the process's, which would change how numbers are parsed.
void ReadLanguage(DeviceFacts& facts) {
    facts.LanguageCode = "en";
    facts.LanguageName = "English";
    const locale_t user = newlocale(LC_ALL_MASK, "", nullptr);
    if (!user)
        return;
    // The texts belong to the locale object, so they are copied before it is freed. An empty one
    // leaves the English default in place.
    facts.LanguageCode = Or(nl_langinfo_l(_NL_ADDRESS_LANG_AB, user), facts.LanguageCode);
    facts.LanguageName = Or(nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, user), facts.LanguageName);
    facts.DecimalSeparator = *nl_langinfo_l(RADIXCHAR, user) == ',' ? ',' : '.';
    freelocale(user);
}

int BaseUtcOffsetSeconds() {
    tzset();
    // The C library counts seconds west of UTC, hence the sign: one hour east is -3600 there and
    // 3600 here.
    return static_cast<int>(-timezone);
}

BatteryStatus ParseBatteryStatus(std::string_view text) {
    if (text == "Charging")
        return BatteryStatus::Charging;
    if (text == "Discharging")
        return BatteryStatus::Discharging;
    if (text == "Not charging")
        return BatteryStatus::NotCharging;
    return text == "Full" ? BatteryStatus::Full : BatteryStatus::Unknown;
}

} // namespace

DesktopDevice::DesktopDevice(const fs::path& dataFolder, std::string graphicsName, bool needsNetwork)
    : _needsNetwork(needsNetwork) {
    // Zeroed first, so that the names are empty strings rather than garbage if the call fails.
    utsname kernel{};
    uname(&kernel);
    _facts.UniqueIdentifier = StoredIdentifier(dataFolder / "device-id");
    _facts.Model = Or(SystemValue("/sys/class/dmi/id/product_name"), "PC");
    _facts.OperatingSystem = fmt::format("{} {} {}", kernel.sysname, kernel.release,
                                         Or(SystemValue("/etc/os-release", "PRETTY_NAME"), kernel.machine));
    _facts.ProcessorName = Or(SystemValue("/proc/cpuinfo", "model name"), kernel.machine);
    _facts.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    _facts.ProcessorMegahertz = ProcessorMegahertz();
    _facts.SystemMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    _facts.GraphicsName = std::move(graphicsName);
    _facts.GraphicsMegabytes =
        static_cast<int>(SystemNumber("/sys/class/drm/card0/device/mem_info_vram_total") / BytesPerMegabyte);
    _facts.BaseUtcOffsetSeconds = BaseUtcOffsetSeconds();
    ReadLanguage(_facts);
}

BatteryState DesktopDevice::Battery() const {
    std::error_code noSupplies;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // result is then the default level of -1. Otherwise the first battery that fits wins; a
    // capacity of 87 becomes 0.87.
    for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/power_supply", noSupplies)) {
        const fs::path& supply = entry.path();
        // The scope "Device" marks the battery of a mouse or the like.
        if (SystemValue(supply / "type") == "Battery" && SystemValue(supply / "scope") != "Device")
            return {.Level = static_cast<float>(SystemNumber(supply / "capacity")) / 100,
                    .Status = ParseBatteryStatus(SystemValue(supply / "status"))};
    }
    return {};
}

NetworkReachability DesktopDevice::Reachability() const {
    ifaddrs* interfaces = nullptr;
    // A failed query counts as reachable, so only a list that was really read can report the
    // network as gone.
    if (!_needsNetwork || getifaddrs(&interfaces) != 0)
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    bool anyRunning = false;
    // Masking both flags and comparing with one demands an interface that is running and is not
    // the loopback, which would otherwise always count.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        anyRunning = anyRunning || (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return anyRunning ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace cinderline
