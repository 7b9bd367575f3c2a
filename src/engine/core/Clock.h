#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Provided.h"

#include <atomic>

namespace cinderline {

/// The two clocks of a run. Both may be read on any thread.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since start-up; never runs backwards.
    virtual double Elapsed() const = 0;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    double Elapsed() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    DateTime Now() const override { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Moves only when told to, so that a run can be repeated and can go as fast as the machine allows.
class VirtualClock final : public Clock {
public:
    static constexpr DateTime DefaultStart =
        std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + std::chrono::hours{12};

    explicit VirtualClock(DateTime start = DefaultStart) : _start(start) {}

    double Elapsed() const override { return _elapsed; }
    DateTime Now() const override { return _start.load() + ElapsedTicks(); }

    void Advance(double seconds) { _elapsed += seconds; }
    /// Sets the calendar, as a player may; the time since start-up stays.
    void SetNow(DateTime now) { _start = now - ElapsedTicks(); }

private:
    Ticks ElapsedTicks() const { return std::chrono::round<Ticks>(std::chrono::duration<double>(Elapsed())); }

    std::atomic<DateTime> _start;
    std::atomic<double> _elapsed = 0;
};

/// Seconds since start-up, whatever the time scale.
inline double RealTime() {
    return Provided<Clock>().Elapsed();
}

inline DateTime Now() {
    return Provided<Clock>().Now();
}

inline LocalTime LocalNow() {
    return ToLocal(Now());
}

} // namespace cinderline
