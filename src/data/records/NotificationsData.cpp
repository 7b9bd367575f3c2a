/*
 * Reads the notification settings: the daily window, the limits on their number, and the texts for
 * absence and recovered fuel.
 */
#include "data/records/NotificationsData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void NotificationsData::Describe(Fields& fields) {
    // Both ends are times of day, so a badly shaped text becomes the time of loading.
    fields("notificationFrom", notificationFrom);
    fields("notificationTo", notificationTo);
    fields("maxNotificationsAtTime", maxNotificationsAtTime);
    fields("maxNotificationsDaily", maxNotificationsDaily);
    fields("lastLoginDays", lastLoginDays);
    fields("lastLoginHeader", lastLoginHeader);
    fields("lastLoginBody", lastLoginBody);
    fields("oneFuelRecoveredHeader", oneFuelRecoveredHeader);
    fields("oneFuelRecoveredBody", oneFuelRecoveredBody);
    fields("allFuelRecoveredHeader", allFuelRecoveredHeader);
    fields("allFuelRecoveredBody", allFuelRecoveredBody);
}

} // namespace cinderline
