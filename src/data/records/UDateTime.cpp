/*
 * Turns authored date and time texts into local times and keeps the text beside them. A text is
 * parsed only when its shape matches the format, and the current time stands in otherwise.
 */
#include "data/records/UDateTime.h"

#include "data/Helper.h"
#include "engine/content/Value.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <cctype>

namespace cinderline {
namespace {

/// Each letter of the format stands for exactly one digit; the parser alone would also take "1/2/24".
bool HasShape(std::string_view text, std::string_view format) {
    // The lengths must match too: against "HH:mm", "07:30" passes and "7:30" fails.
    return std::ranges::equal(text, format, [](unsigned char found, unsigned char wanted) {
        return std::isalpha(wanted) ? std::isdigit(found) != 0 : found == wanted;
    });
}

// A text of the right shape may still fail to parse.
LocalTime ParseOrNow(const std::string& text) {
    return ParseTime("%d/%m/%Y %H:%M:%S", text).value_or(LocalNow());
}

} // namespace

void Read(const Value& value, UDateTime& moment) {
    moment.value = value.AsText();
    moment.dateTime = HasShape(moment.value, Helper::TIME_FORMAT) ? ParseOrNow(moment.value) : LocalNow();
}

void Read(const Value& value, UDateTime2& timeOfDay) {
    timeOfDay.value = value.AsText();
    // Today's date goes in front so that one parser serves both types.
    timeOfDay.dateTime = HasShape(timeOfDay.value, Helper::TIME_FORMAT2)
                             ? ParseOrNow(FormatTime("%d/%m/%Y ", LocalNow()) + timeOfDay.value)
                             : LocalNow();
}

} // namespace cinderline
