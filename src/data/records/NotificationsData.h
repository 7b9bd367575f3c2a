#pragma once

#include "data/records/Record.h"
#include "data/records/UDateTime.h"

namespace cinderline {

struct NotificationsData : Record {
    /// The daily window in which notifications may be shown.
    UDateTime2 notificationFrom;
    UDateTime2 notificationTo;
    int maxNotificationsAtTime = 2;
    int maxNotificationsDaily = 3;
    /// Days of absence before the player is called back.
    int lastLoginDays = 3;
    std::string lastLoginHeader;
    std::string lastLoginBody;
    std::string oneFuelRecoveredHeader;
    std::string oneFuelRecoveredBody;
    std::string allFuelRecoveredHeader;
    std::string allFuelRecoveredBody;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
