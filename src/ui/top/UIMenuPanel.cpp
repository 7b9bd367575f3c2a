/*
 * Runs the menu from its toggle: a change of MenuToggle plays the click, shows or hides the body
 * and raises OnPause. The three switches write straight to the sound and notification managers,
 * and ReInit copies the managers' state back onto them.
 */
#include "ui/top/UIMenuPanel.h"

#include "engine/content/ComponentType.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIMenuPanel);

void UIMenuPanel::Describe(Fields& fields) {
    fields.Required("MenuToggle", MenuToggle);
    fields.Required("BackButton", BackButton);
    fields.Required("Title", Title);
    fields.Required("Panel", Panel);
    fields.Required("Pause", Pause);
    fields.Required("SoundToggle", SoundToggle);
    fields.Required("MusicToggle", MusicToggle);
    fields.Required("NotificationsToggle", NotificationsToggle);
    fields.Required("CloseButton", CloseButton);
    fields.Required("DepotButton", DepotButton);
}

void UIMenuPanel::Create() {
    MenuToggle->OnValueChanged.Add(this, &UIMenuPanel::OnMenuToggle);
    // OnClose turns MenuToggle off instead of hiding the body itself, so closing takes the same
    // path through OnMenuToggle.
    CloseButton->OnClick.Add(this, &UIMenuPanel::OnClose);
    SoundToggle->OnValueChanged.Add(this, &UIMenuPanel::MuteSound);
    MusicToggle->OnValueChanged.Add(this, &UIMenuPanel::MuteMusic);
    NotificationsToggle->OnValueChanged.Add(this, &UIMenuPanel::MuteNotifications);
}

void UIMenuPanel::OnMenuToggle(bool value) {
    SoundManager::Instance().Click();
    Panel->SetEnabled(value);
    OnPause(value);
}

void UIMenuPanel::MuteSound(bool value) {
    SoundManager::Instance().SetMuteSound(value);
}

void UIMenuPanel::MuteMusic(bool value) {
    SoundManager::Instance().SetMuteMusic(value);
}

void UIMenuPanel::MuteNotifications(bool value) {
    // This switch means allowed, not muted, hence the negation here and in ReInit: on (true) sets
    // mute to false.
    NotificationManager::Instance().SetMuteNotifications(!value);
}

void UIMenuPanel::ReInit() {
    UIScreen::ReInit();
    const SoundManager& sound = SoundManager::Instance();
    // A notifying setter would call the Mute handlers and write the values back to the managers.
    SoundToggle->SetIsOnWithoutNotify(sound.MuteSound);
    MusicToggle->SetIsOnWithoutNotify(sound.MuteMusic);
    NotificationsToggle->SetIsOnWithoutNotify(!NotificationManager::Instance().MuteNotifications());
}

} // namespace cinderline
