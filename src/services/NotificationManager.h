#pragma once

#include "data/Enums.h"
#include "engine/scene/Singleton.h"

namespace cinderline {

/// Calls the player back with local notifications: after days away, and when fuel has come back.
class NotificationManager final : public Component, public Singleton<NotificationManager> {
public:
    /// Needs the player's record.
    void Initialize();
    bool Inited() const { return _inited; }

    void LoadSettings();
    bool MuteNotifications() const { return _muteNotifications; }
    /// Leaves pending notifications as they are.
    void SetMuteNotifications(bool value);

    /// For when the game goes to the background.
    void Shedule();
    void CancelAll();
    /// The kind of notification through which the player came back, if any.
    PushType CheckIntentData();

private:
    bool _inited = false;
    bool _muteNotifications = false;
};

} // namespace cinderline
