/*
 * Shows notifications on the desktop and reports clicks on them when asked. `Connect` has to
 * succeed before `Show` is used. `Show` keeps a `Bubble` under the notification's id, and
 * libnotify's click callback marks that bubble. The callback needs GLib's main context to run,
 * which `TakeClick` sees to, so it has to be called regularly.
 */
#include "platform/notifications/DesktopNotificationDisplay.h"

#include "engine/core/EngineLog.h"

#include <fmt/core.h>
#include <libnotify/notify.h>

#include <utility>

namespace cinderline {
namespace {

/// Asked first, since GLib would otherwise start a bus of its own, on which nobody listens.
bool HasSessionBus() {
    const char* runtimeFolder = g_getenv("XDG_RUNTIME_DIR");
    std::error_code missing;
    // An address in the environment is enough; otherwise the usual socket must exist. Thanks to
    // the error code, a folder that cannot be read counts as no bus instead of throwing.
    return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", missing));
}

NotifyUrgency UrgencyOf(const NotificationChannel& channel) {
    // Tested first, so a channel of low importance that may bypass is critical, not low.
    if (channel.CanBypassDoNotDisturb)
        return NOTIFY_URGENCY_CRITICAL;
    return channel.Importance == NotificationImportance::Low ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL;
}

} // namespace

/// A notification on the screen, which leaves it when this ends.
struct DesktopNotificationDisplay::Bubble {
    Bubble(NotifyNotification* shown, NotificationIntent intent) : Shown(shown), Intent(std::move(intent)) {}
    // libnotify holds this object's address for `OnClick`, so it must stay where it is.
    Bubble(const Bubble&) = delete;
    Bubble& operator=(const Bubble&) = delete;
    ~Bubble() {
        notify_notification_close(Shown, nullptr);
        g_object_unref(Shown);
    }

    static void OnClick(NotifyNotification*, char*, gpointer bubble) { static_cast<Bubble*>(bubble)->Clicked = true; }

    NotifyNotification* Shown;
    NotificationIntent Intent;
    bool Clicked = false;
};

DesktopNotificationDisplay::DesktopNotificationDisplay(std::string appName, std::filesystem::path iconFolder)
    : _appName(std::move(appName)), _iconFolder(std::move(iconFolder)) {}

DesktopNotificationDisplay::~DesktopNotificationDisplay() {
    // Closing a notification needs libnotify, so this comes before `notify_uninit`.
    _bubbles.clear();
    if (notify_is_initted())
        notify_uninit();
}

bool DesktopNotificationDisplay::Connect() {
    // Initialising does not prove that a service answers, so the server is asked as well.
    return HasSessionBus() && notify_init(_appName.c_str()) &&
           notify_get_server_info(nullptr, nullptr, nullptr, nullptr);
}

void DesktopNotificationDisplay::Show(int id, const LocalNotification& notification,
                                      const NotificationChannel& channel) {
    NotifyNotification* shown = notify_notification_new(notification.Title.c_str(), notification.Text.c_str(),
                                                        IconFile(notification.SmallIcon).c_str());
    auto& bubble = _bubbles[id];
    // An earlier bubble with the same id is destroyed here, which closes its notification.
    bubble = std::make_unique<Bubble>(shown, NotificationIntent{id, notification.IntentData, notification.FireTime});
    notify_notification_set_hint_string(shown, "image-path", IconFile(notification.LargeIcon).c_str());
    notify_notification_set_urgency(shown, UrgencyOf(channel));
    // `default` is the action for a click on the notification itself.
    notify_notification_add_action(shown, "default", "Play", Bubble::OnClick, bubble.get(), nullptr);

    g_autoptr(GError) error = nullptr;
    if (!notify_notification_show(shown, &error))
        EngineLog::Warning(fmt::format("A notification was not shown: {}", error ? error->message : "no service"));
}

void DesktopNotificationDisplay::CloseAll() {
    _bubbles.clear();
}

std::optional<NotificationIntent> DesktopNotificationDisplay::TakeClick() {
    // Handles the events already waiting, without blocking. `OnClick` only sets a mark, so the map
    // does not change meanwhile.
    while (!_bubbles.empty() && g_main_context_iteration(nullptr, FALSE)) {
    }
    for (const auto& [id, bubble] : _bubbles) {
        // One click is taken per call, lowest id first; others keep their mark for later calls.
        if (std::exchange(bubble->Clicked, false))
            return bubble->Intent;
    }
    return std::nullopt;
}

std::string DesktopNotificationDisplay::IconFile(const std::string& name) const {
    // The path is absolute because the service is another process with a working folder of its
    // own.
    return std::filesystem::current_path() / _iconFolder / (name + ".svg");
}

} // namespace cinderline
