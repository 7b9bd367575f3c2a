/*
 * Turns the stored player and config records into local notifications for the platform's
 * scheduler, and tells which kind of notification opened the app. Initialize has to come first:
 * until the scheduler has started, Shedule and CancelAll do nothing. Shedule takes one snapshot of
 * the clock, the fuel and the allowed hours, asks it for the time of each reminder and sends those
 * that have one. The kind of reminder travels inside the notification as a name, which
 * CheckIntentData turns back into a PushType.
 */
#include "services/NotificationManager.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/ConfigData.h"
#include "data/records/NotificationsData.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "platform/notifications/NotificationScheduler.h"
#include "services/DebugManager.h"
#include "services/NotificationTimes.h"
#include "services/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace cinderline {
namespace {

constexpr const char* BaseChannel = "base_channel";

// Member pointers tie a kind of notification to its texts and its timing rule, so Shedule can
// treat all rows alike and a new reminder needs a row, not a branch.
struct Reminder {
    PushType Type;
    int Id;
    std::string_view LogName;
    std::string NotificationsData::*Title;
    std::string NotificationsData::*Text;
    std::optional<LocalTime> (NotificationTimes::*FireTime)() const;
};

constexpr Reminder Reminders[] = {
    {PushType::LastLogin, 10000, "last login", &NotificationsData::lastLoginHeader, &NotificationsData::lastLoginBody,
     &NotificationTimes::LastLogin},
    {PushType::OneFuelRecovered, 10001, "+1 fuel", &NotificationsData::oneFuelRecoveredHeader,
     &NotificationsData::oneFuelRecoveredBody, &NotificationTimes::OneFuelRecovered},
    {PushType::AllFuelRecovered, 10002, "all fuel recover", &NotificationsData::allFuelRecoveredHeader,
     &NotificationsData::allFuelRecoveredBody, &NotificationTimes::AllFuelRecovered},
};

std::string TimeText(LocalTime time) {
    return FormatTime("%m/%d/%Y %H:%M:%S", time);
}

// The date in the record has no effect, only the time of day, cut to whole seconds: an edge stored
// as some day at 09:30:15.8 becomes 09:30:15.
Ticks WindowEdge(const UDateTime2& edge) {
    return floor<std::chrono::seconds>(TimeOfDay(edge.dateTime));
}

// The fuel's progress is passed as an age, not as a moment: with addFuelMinutes at 20 and LastFuel
// 12 minutes ago, the next unit is 8 minutes away.
NotificationTimes CurrentTimes(const NotificationsData& record, const ConfigData& config) {
    const Player& player = StorageManager::Player();
    return {.Now = LocalNow(),
            .WindowFrom = WindowEdge(record.notificationFrom),
            .WindowTo = WindowEdge(record.notificationTo),
            .LastLoginDays = record.lastLoginDays,
            .Fuel = player.GetCurrency(CurrencyType::Fuel),
            .MaxFuel = config.maxFuel,
            .FuelInterval = std::chrono::minutes{config.addFuelMinutes},
            .SinceLastFuel = Now() - player.LastFuel};
}

// The fire time is worked out on the local clock and has to pass through FromLocal for the
// scheduler, while the log keeps the local form. The name put into IntentData is what
// ParsePushType later looks up.
void Send(const Reminder& reminder, const NotificationsData& record, LocalTime fire) {
    Provided<NotificationScheduler>().Send({.Title = record.*reminder.Title,
                                            .Text = record.*reminder.Text,
                                            .IntentData = NameOf(reminder.Type),
                                            .FireTime = FromLocal(fire),
                                            .SmallIcon = "icon_small",
                                            .LargeIcon = "icon_large",
                                            .BigText = true,
                                            .Number = 1},
                                           BaseChannel, reminder.Id);
    DebugManager::LogMessage(Log::Notify, fmt::format("{} scheduled to {}", reminder.LogName, TimeText(fire)));
}

// Letter case is ignored, and text that matches no name gives None instead of failing.
PushType ParsePushType(std::string_view text) {
    // std::tolower is defined only for values that fit an unsigned char, and a plain char can be
    // negative, hence the parameter's type.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [type, name] : NamesOf(PushType{}).Entries)
        if (std::ranges::equal(name, text, {}, lower, lower))
            return type;
    return PushType::None;
}

} // namespace

CINDERLINE_COMPONENT(NotificationManager);

void NotificationManager::Initialize() {
    // Read before the scheduler starts and whatever comes of it, so MuteNotifications() gives the
    // stored choice even if the start fails.
    LoadSettings();
    NotificationScheduler& scheduler = Provided<NotificationScheduler>();
    // The channel can be registered only once the scheduler runs, and it has to exist before Send
    // names it.
    _inited = scheduler.Initialize();
    if (_inited)
        scheduler.RegisterChannel({.Id = BaseChannel,
                                   .Name = "Default Channel",
                                   .Description = "Generic notifications",
                                   .CanShowBadge = true,
                                   .EnableLights = true,
                                   .EnableVibration = true});
    DebugManager::LogMessage(Log::Notify, fmt::format("inited {}", BoolText(_inited)));
}

void NotificationManager::LoadSettings() {
    _muteNotifications = StorageManager::Settings().Has(SettingsFlag::NotificationsMuted);
}

void NotificationManager::SetMuteNotifications(bool value) {
    _muteNotifications = value;
    StorageManager::Settings().Set(SettingsFlag::NotificationsMuted, value);
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.SettingsClickEmitter);
}

void NotificationManager::Shedule() {
    const NotificationsData* record = LoadManager::Notifications();
    if (!_inited || _muteNotifications || !record)
        return;
    // One snapshot serves all the reminders, so their times are reckoned from the same moment and
    // the same amount of fuel.
    const NotificationTimes times = CurrentTimes(*record, *LoadManager::Config());
    // A reminder without a time is skipped on its own: with full fuel neither fuel reminder is
    // sent, but the last-login one still can be.
    for (const Reminder& reminder : Reminders)
        if (const auto fire = (times.*reminder.FireTime)())
            Send(reminder, *record, *fire);
}

void NotificationManager::CancelAll() {
    // Muting makes this return early too, so to clear pending notifications it has to be called
    // before the switch is set.
    if (!_inited || _muteNotifications)
        return;
    Provided<NotificationScheduler>().CancelAll();
    DebugManager::LogMessage(Log::Notify, "cancel all");
}

PushType NotificationManager::CheckIntentData() {
    // Neither _inited nor the mute switch is asked here, since a notification sent before the
    // player muted them may still be the one that opened the app.
    const auto intent = Provided<NotificationScheduler>().TakeLastIntent();
    if (!intent)
        return PushType::None;
    DebugManager::LogMessage(Log::Notify, fmt::format("app opened from notification {} {} at {}", intent->Id,
                                                      intent->IntentData, TimeText(ToLocal(intent->FireTime))));
    return ParsePushType(intent->IntentData);
}

} // namespace cinderline
