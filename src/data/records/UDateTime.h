#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace cinderline {

class Value;

/// An authored local date and time in `Helper::TIME_FORMAT`. A text of any other shape reads as the moment of loading.
struct UDateTime {
    LocalTime dateTime;
    std::string value;
};

/// The same for a time of day in `Helper::TIME_FORMAT2`; the date is that of the day it was loaded.
struct UDateTime2 {
    LocalTime dateTime;
    std::string value;

    /// Since midnight.
    Ticks TimeOfDay() const { return dateTime - std::chrono::floor<std::chrono::days>(dateTime); }
};

void Read(const Value& value, UDateTime& moment);
void Read(const Value& value, UDateTime2& timeOfDay);

} // namespace cinderline
