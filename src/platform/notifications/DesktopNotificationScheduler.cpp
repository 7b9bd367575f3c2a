/*
 * Holds notifications until `Poll` finds them due, then shows or drops them. `Poll` has to be
 * called regularly, since no timer runs here. It also stores the latest click, which
 * `TakeLastIntent` hands out once.
 */
#include "platform/notifications/DesktopNotificationScheduler.h"

#include "engine/core/Clock.h"

#include <utility>

namespace cinderline {

bool DesktopNotificationScheduler::Initialize() {
    _available = _display && _display->Connect();
    return _available;
}

void DesktopNotificationScheduler::Send(const LocalNotification& notification, const std::string& channelId, int id) {
    // `at` throws for a channel that was not registered before. The channel is copied, so
    // registering it again changes nothing pending; sending again under the same id replaces the
    // earlier notification.
    _pending.insert_or_assign(id, Pending{notification, _channels.at(channelId)});
}

std::optional<NotificationIntent> DesktopNotificationScheduler::TakeLastIntent() {
    return std::exchange(_lastIntent, std::nullopt);
}

void DesktopNotificationScheduler::CancelAll() {
    _pending.clear();
    if (_available)
        _display->CloseAll();
}

bool DesktopNotificationScheduler::Poll(bool minimised) {
    if (!_available)
        return false;
    for (auto entry = _pending.begin(); entry != _pending.end();) {
        const auto& [notification, channel] = entry->second;
        const bool due = notification.FireTime <= Now();
        if (due && minimised)
            _display->Show(entry->first, notification, channel);
        // What came due while the game was not minimised is dropped too, not put off.
        entry = due ? _pending.erase(entry) : std::next(entry);
    }
    const auto click = _display->TakeClick();
    if (click)
        _lastIntent = click;
    return click.has_value();
}

} // namespace cinderline
