#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace cinderline {

/// Puts the process in a POSIX time zone, such as "EET-2" for two hours east of UTC, for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ"))
            _previous = previous;
        Set(zone);
    }
    ~TimeZone() { Set(_previous ? _previous->c_str() : nullptr); }
    TimeZone(const TimeZone&) = delete;

private:
    static void Set(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> _previous;
};

} // namespace cinderline
