#pragma once

#include "engine/core/DateTime.h"

#include <optional>

namespace cinderline {

/// When each reminder is due on the player's wall clock; nothing when it is not worth sending.
struct NotificationTimes {
    LocalTime Now;
    /// The times of day between which the player may be disturbed; `WindowTo` itself is too late.
    Ticks WindowFrom{};
    Ticks WindowTo{};
    int LastLoginDays = 0;

    int Fuel = 0;
    int MaxFuel = 0;
    std::chrono::minutes FuelInterval{};
    /// How long the unit of fuel that is under way has been.
    Ticks SinceLastFuel{};

    std::optional<LocalTime> LastLogin() const;
    std::optional<LocalTime> OneFuelRecovered() const;
    /// Unlike the others, this one waits for the window to open.
    std::optional<LocalTime> AllFuelRecovered() const;

private:
    Ticks UntilNextFuel() const { return FuelInterval - SinceLastFuel; }
    std::optional<LocalTime> IfAheadAndInWindow(LocalTime fire) const;
};

} // namespace cinderline
