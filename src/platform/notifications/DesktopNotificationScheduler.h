#pragma once

#include "platform/notifications/NotificationDisplay.h"

#include <map>
#include <memory>

namespace cinderline {

/// A desktop has no alarm service, so the game keeps the schedule itself, for as long as it runs.
class DesktopNotificationScheduler final : public NotificationScheduler {
public:
    /// Without a display the scheduler reports itself unavailable.
    explicit DesktopNotificationScheduler(std::unique_ptr<NotificationDisplay> display)
        : _display(std::move(display)) {}

    bool Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.Id] = channel; }
    void Send(const LocalNotification& notification, const std::string& channelId, int id) override;
    std::optional<NotificationIntent> TakeLastIntent() override;
    void CancelAll() override;

    /// Shows what has come due, unless the player is looking at the game anyway. True if a notification was clicked.
    bool Poll(bool minimised);

private:
    struct Pending {
        LocalNotification Notification;
        NotificationChannel Channel;
    };

    std::unique_ptr<NotificationDisplay> _display;
    bool _available = false;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Pending> _pending;
    std::optional<NotificationIntent> _lastIntent;
};

} // namespace cinderline
