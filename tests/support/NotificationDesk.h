/*
 * Hands the scheduler a display that writes into the desk's own list and takes its clicks from the
 * desk's own field, then provides that scheduler to the code under test.
 */
#pragma once

#include "engine/core/Provided.h"
#include "platform/notifications/DesktopNotificationScheduler.h"

#include <vector>

namespace cinderline {

/// Provides the real scheduler over a desktop that keeps what it is shown.
struct NotificationDesk {
    std::vector<std::pair<int, LocalNotification>> Shown;
    std::optional<NotificationIntent> Click;
    // The display keeps a reference to this desk, so the desk must stay where it was made.
    DesktopNotificationScheduler Schedule{std::make_unique<Display>(*this)};

private:
    struct Display final : NotificationDisplay {
        explicit Display(NotificationDesk& desk) : Desk(desk) {}

        bool Connect() override { return true; }
        void Show(int id, const LocalNotification& notification, const NotificationChannel&) override {
            Desk.Shown.emplace_back(id, notification);
        }
        void CloseAll() override { Desk.Shown.clear(); }
        // Empties the field as it reads it, so one click is delivered once.
        std::optional<NotificationIntent> TakeClick() override { return std::exchange(Desk.Click, std::nullopt); }

        NotificationDesk& Desk;
    };

    Provide<NotificationScheduler> _scheduler{Schedule};
};

} // namespace cinderline
