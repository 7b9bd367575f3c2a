#pragma once

#include "platform/notifications/NotificationDisplay.h"

#include <filesystem>
#include <map>
#include <memory>

namespace cinderline {

/// The desktop's notification service, through libnotify.
class DesktopNotificationDisplay final : public NotificationDisplay {
public:
    /// An icon is the SVG file of its name in `iconFolder`.
    DesktopNotificationDisplay(std::string appName, std::filesystem::path iconFolder);
    ~DesktopNotificationDisplay() override;

    bool Connect() override;
    void Show(int id, const LocalNotification& notification, const NotificationChannel& channel) override;
    void CloseAll() override;
    std::optional<NotificationIntent> TakeClick() override;

private:
    struct Bubble;

    std::string IconFile(const std::string& name) const;

    std::string _appName;
    std::filesystem::path _iconFolder;
    std::map<int, std::unique_ptr<Bubble>> _bubbles;
};

} // namespace cinderline
