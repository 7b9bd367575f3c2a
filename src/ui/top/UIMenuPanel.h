#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// The menu behind the top bar's menu button: the sound, music and notification switches, and in a battle the way
/// back to the depot. While it is open in a battle the game stands still.
class UIMenuPanel final : public UIScreen {
public:
    /// On while the menu is open.
    Handle<Toggle> MenuToggle;
    /// To the depot's overview.
    Handle<Button> BackButton;
    /// The view's name, written by the top bar.
    Handle<Text> Title;
    /// The menu's body.
    Handle<UIScreen> Panel;
    /// Shown by the interface's controller when the menu really pauses.
    Handle<UIScreen> Pause;
    /// On when the channel is muted.
    Handle<Toggle> SoundToggle;
    Handle<Toggle> MusicToggle;
    /// On when notifications are allowed.
    Handle<Toggle> NotificationsToggle;
    Handle<Button> CloseButton;
    /// Leave the battle.
    Handle<Button> DepotButton;
    /// True when the menu opened, false when it closed.
    Event<bool> OnPause;

    /// Closes the menu, which reports that it closed.
    void OnClose() { MenuToggle->SetIsOn(false); }
    /// Shows the switches as the managers have them, without a sound or a change.
    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnMenuToggle(bool value);
    void MuteSound(bool value);
    void MuteMusic(bool value);
    void MuteNotifications(bool value);
};

} // namespace cinderline
