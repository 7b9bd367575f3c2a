#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace cinderline {

/// 100 nanoseconds: fine enough for seven digits of a second, wide enough for the years 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment.
using DateTime = std::chrono::sys_time<Ticks>;
/// What a wall clock in the device's time zone reads.
using LocalTime = std::chrono::local_time<Ticks>;

/// The device's offset from UTC at that moment, daylight saving included.
std::chrono::seconds UtcOffset(DateTime moment);
LocalTime ToLocal(DateTime moment);
DateTime FromLocal(LocalTime time);

inline Ticks TimeOfDay(LocalTime time) {
    return time - std::chrono::floor<std::chrono::days>(time);
}

inline std::int64_t UnixMilliseconds(DateTime moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

/// Formats to the second with `%`-fields, the same in every language.
std::string FormatTime(const char* format, LocalTime time);
/// As `FormatTime`, in UTC.
std::string FormatUtc(const char* format, DateTime moment);
/// Nothing unless the whole text fits the format, which must hold a date. `%S` takes a fraction.
std::optional<LocalTime> ParseTime(const char* format, const std::string& text);

} // namespace cinderline
