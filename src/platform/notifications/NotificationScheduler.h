#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace cinderline {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

/// A kind of notification that the user can manage as one. A scheduler honours what its system can.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDoNotDisturb = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    int LockScreenVisibility = 0;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string IntentData;
    DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    bool BigText = false;
    int Number = 0;
};

/// The notification through which the player came to the game.
struct NotificationIntent {
    int Id = 0;
    std::string IntentData;
    DateTime FireTime;
};

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    /// False when notifications cannot be used.
    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending notification of the same id.
    virtual void Send(const LocalNotification& notification, const std::string& channelId, int id) = 0;
    /// Each intent is told once.
    virtual std::optional<NotificationIntent> TakeLastIntent() = 0;
    /// Removes scheduled and shown notifications alike.
    virtual void CancelAll() = 0;
};

} // namespace cinderline
