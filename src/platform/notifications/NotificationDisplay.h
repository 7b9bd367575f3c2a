#pragma once

#include "platform/notifications/NotificationScheduler.h"

namespace cinderline {

/// Where notifications appear once they are due.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;

    /// False when nothing is there to show them.
    virtual bool Connect() = 0;
    virtual void Show(int id, const LocalNotification& notification, const NotificationChannel& channel) = 0;
    virtual void CloseAll() = 0;
    /// The notification clicked since the last call, if any.
    virtual std::optional<NotificationIntent> TakeClick() = 0;
};

} // namespace cinderline
