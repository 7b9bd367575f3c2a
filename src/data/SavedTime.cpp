/*
 * Writes a moment as local time with its offset from UTC, and reads such text back. `Never` is
 * written without an offset; read as a local time it lands before `Earliest`, which turns it into
 * `Never` again. Reading also caps late moments at `Latest`.
 */
#include "data/SavedTime.h"

#include <algorithm>
#include <fmt/format.h>
#include <regex>

namespace cinderline {
namespace {

using namespace std::chrono;

constexpr const char* ToTheSecond = "%Y-%m-%dT%H:%M:%S";
constexpr std::size_t LongestText = 64;
constexpr std::size_t FractionDigits = 7;

// Between these two a moment has a four-digit year in every time zone, so what is written can be read again.
constexpr DateTime Earliest = Never + days{2};
constexpr DateTime Latest = sys_days{year{9999} / 12 / 30};

std::string FractionText(Ticks fraction) {
    // The padding keeps leading zeros and only trailing ones are dropped: 2500000 ticks give .25,
    // and 500 give .00005.
    std::string text = fmt::format(".{:0{}}", fraction.count(), FractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
    return text == "." ? "" : text;
}

Ticks ParseFraction(std::string digits) {
    // Pads 25 to 2500000 and cuts digits past the seventh without rounding; no digits give 0.
    digits.resize(FractionDigits, '0');
    return Ticks{std::stoi(digits)};
}

} // namespace

std::string FormatSavedTime(DateTime moment) {
    if (moment == Never)
        return "0001-01-01T00:00:00";
    // Cut to whole minutes before it is added, because the text has no seconds in its offset and
    // reading must undo the same shift.
    const minutes offset = duration_cast<minutes>(UtcOffset(moment));
    const hh_mm_ss zone{offset};
    return fmt::format("{}{}{}{:02}:{:02}", FormatUtc(ToTheSecond, moment + offset),
                       FractionText(moment - floor<seconds>(moment)), zone.is_negative() ? '-' : '+',
                       zone.hours().count(), zone.minutes().count());
}

std::optional<DateTime> ParseSavedTime(const std::string& text) {
    enum Group { Seconds = 1, Fraction, Zone, Sign, ZoneHours, ZoneMinutes };
    static const std::regex shape(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d+))?(Z|([+-])(\d\d):(\d\d))?)");

    std::smatch match;
    if (text.size() > LongestText || !std::regex_match(text, match, shape))
        return std::nullopt;
    const auto whole = ParseTime(ToTheSecond, match[Seconds]);
    if (!whole)
        return std::nullopt;

    const LocalTime time = *whole + ParseFraction(match[Fraction]);
    DateTime moment = match[Zone].matched ? DateTime{time.time_since_epoch()} : FromLocal(time);
    // 14:07+02:00 was first taken as 14:07 UTC and becomes 12:07 here; a minus sign adds the
    // offset instead.
    if (match[Sign].matched) {
        const minutes offset = hours{std::stoi(match[ZoneHours])} + minutes{std::stoi(match[ZoneMinutes])};
        moment -= match[Sign] == "-" ? -offset : offset;
    }
    return moment < Earliest ? Never : std::min(moment, Latest);
}

} // namespace cinderline
