/*
 * Converts between moments in UTC and the device's wall clock, and turns both into text. A local
 * reading is stored as the tick count that UTC would have at that reading, so formatting it only
 * relabels the count and calls the UTC formatter.
 */
#include "engine/core/DateTime.h"

#include <date/date.h>

#include <ctime>
#include <sstream>

namespace cinderline {

using std::chrono::floor;
using std::chrono::seconds;

seconds UtcOffset(DateTime moment) {
    // Floors rather than truncates, so half a second before 1970 becomes -1, not 0.
    const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    // Falls back to UTC when the conversion fails.
    return seconds{localtime_r(&time, &local) ? local.tm_gmtoff : 0};
}

LocalTime ToLocal(DateTime moment) {
    return LocalTime{moment.time_since_epoch() + UtcOffset(moment)};
}

DateTime FromLocal(LocalTime time) {
    const DateTime asUtc{time.time_since_epoch()};
    // The offset depends on the moment sought; a first guess lands on the right side of any change of offset.
    return asUtc - UtcOffset(asUtc - UtcOffset(asUtc));
}

std::string FormatTime(const char* format, LocalTime time) {
    return FormatUtc(format, DateTime{time.time_since_epoch()});
}

std::string FormatUtc(const char* format, DateTime moment) {
    return date::format(std::locale::classic(), format, floor<seconds>(moment));
}

std::optional<LocalTime> ParseTime(const char* format, const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    date::local_time<Ticks> time;
    // Text left over after the format, even a space, makes the parse fail.
    if (!date::from_stream(stream, format, time) || stream.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return LocalTime{time.time_since_epoch()};
}

} // namespace cinderline
