/*
 * Works out from one snapshot of clock, fuel and allowed hours when each reminder fires, if at
 * all; two of the rules drop a time outside those hours, the third moves it to an opening.
 */
#include "services/NotificationTimes.h"

namespace cinderline {
namespace {

using std::chrono::days;

/// A player who has only just left needs no telling.
constexpr std::chrono::minutes ShortestNotice{5};

} // namespace

std::optional<LocalTime> NotificationTimes::LastLogin() const {
    // Counts from today's midnight, not from the present hour: with 3 days and an opening at
    // 10:00, leaving on the 5th at 22:00 gives the 8th at 10:00.
    return IfAheadAndInWindow(floor<days>(Now) + WindowFrom + days{LastLoginDays});
}

std::optional<LocalTime> NotificationTimes::OneFuelRecovered() const {
    if (Fuel >= 1 || UntilNextFuel() < ShortestNotice)
        return std::nullopt;
    return IfAheadAndInWindow(Now + UntilNextFuel());
}

std::optional<LocalTime> NotificationTimes::AllFuelRecovered() const {
    if (Fuel >= MaxFuel || (Fuel == MaxFuel - 1 && UntilNextFuel() < ShortestNotice))
        return std::nullopt;
    // The unit under way needs only its remainder, the later ones a full interval: 2 of 5 fuel, 20
    // minutes each and 8 left gives 8 + 20 * 2 = 48 minutes.
    const LocalTime fire = Now + UntilNextFuel() + FuelInterval * (MaxFuel - 1 - Fuel);
    if (fire < Now)
        return std::nullopt;

    const LocalTime today = floor<days>(Now);
    const LocalTime tomorrow = today + days{1};
    if (TimeOfDay(fire) >= WindowTo)
        return tomorrow + WindowFrom;
    if (TimeOfDay(fire) < WindowFrom)
        return (fire >= tomorrow ? tomorrow : today) + WindowFrom;
    return fire;
}

std::optional<LocalTime> NotificationTimes::IfAheadAndInWindow(LocalTime fire) const {
    if (fire < Now || TimeOfDay(fire) < WindowFrom || TimeOfDay(fire) >= WindowTo)
        return std::nullopt;
    return fire;
}

} // namespace cinderline
