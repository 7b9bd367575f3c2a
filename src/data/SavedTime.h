#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace cinderline {

/// The value of a moment that has never been set: the first of the calendar.
inline constexpr DateTime Never = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

/// ISO 8601 in local time with its offset: 2024-03-05T14:07:09.25+02:00. `Never` is 0001-01-01T00:00:00.
std::string FormatSavedTime(DateTime moment);

/// Takes an offset, "Z", or neither for a local time.
std::optional<DateTime> ParseSavedTime(const std::string& text);

} // namespace cinderline
