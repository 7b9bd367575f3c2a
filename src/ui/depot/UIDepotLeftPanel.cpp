/*
 * Turns the depot's buttons into commands and its slot toggles into slot changes. The four toggles
 * form two pairs, Loco with Carriage and WeaponA with WeaponC, and turning one on turns its
 * partner off. They share the _editMode flag, which EditToggle raises around changes made by code
 * so that OnToggle can tell them from taps. The center panel is simpler: its buttons just send
 * their commands.
 */
#include "ui/depot/UIDepotLeftPanel.h"

#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDepotLeftPanel);
CINDERLINE_COMPONENT(UIDepotCenterPanel);

void UIDepotLeftPanel::Describe(Fields& fields) {
    fields.Required("Back", Back);
    fields.Required("MainPanel", MainPanel);
    fields.Required("ShowcasePanel", ShowcasePanel);
    fields.Required("WeaponsPanel", WeaponsPanel);
    fields.Required("Showcase", Showcase);
    fields.Required("Weapons", Weapons);
    fields.Required("Abilities", Abilities);
    fields.Required("Loco", Loco);
    fields.Required("Carriage", Carriage);
    fields.Required("WeaponA", WeaponA);
    fields.Required("WeaponC", WeaponC);
}

void UIDepotLeftPanel::Create() {
    Showcase->OnClick.Add(this, &UIDepotLeftPanel::OnCarriages);
    Abilities->OnClick.Add(this, &UIDepotLeftPanel::OnAbilities);
    Weapons->OnClick.Add(this, &UIDepotLeftPanel::OnWeapons);
    // The first toggle of each pair starts switched on. This happens before the handlers are
    // added, so nobody is told of a slot change.
    EditToggle(*Loco, true);
    EditToggle(*WeaponA, true);
    // Both pairs report through the same event, and type A stands for Loco as well as WeaponA, so
    // a listener can't tell the pair from the type alone.
    Loco->OnValueChanged.Add([this](bool value) { OnToggle(value, *Loco, *Carriage, SlotType::A); });
    Carriage->OnValueChanged.Add([this](bool value) { OnToggle(value, *Carriage, *Loco, SlotType::B); });
    WeaponA->OnValueChanged.Add([this](bool value) { OnToggle(value, *WeaponA, *WeaponC, SlotType::A); });
    WeaponC->OnValueChanged.Add([this](bool value) { OnToggle(value, *WeaponC, *WeaponA, SlotType::C); });
}

void UIDepotLeftPanel::OnCarriages() {
    SoundManager::Instance().Click();
    Command(UICommand::ShowDepotCarriages, 0);
}

void UIDepotLeftPanel::OnWeapons() {
    SoundManager::Instance().Click();
    Command(UICommand::ShowDepotWeapons, 0);
}

void UIDepotLeftPanel::OnAbilities() {
    SoundManager::Instance().Click();
    Command(UICommand::ShowDepotAbilities, 0);
}

void UIDepotLeftPanel::OnToggle(bool value, Toggle& toggle, Toggle& partner, SlotType type) {
    // Without this test, switching the partner off below would bring its own handler here with
    // false, which would switch it on again and leave both on.
    if (_editMode)
        return;
    // The two of a pair work as one switch: one of them is always on.
    if (!value) {
        // A tap on the toggle that is already on arrives as false. It is put back on, with no
        // sound and no event.
        EditToggle(toggle, true);
        return;
    }
    EditToggle(partner, false);
    SoundManager::Instance().Click();
    OnSlotChanged(type);
}

void UIDepotLeftPanel::EditToggle(Toggle& toggle, bool value) {
    // The flag is up only while SetIsOn runs, so the next tap is handled as usual.
    _editMode = true;
    toggle.SetIsOn(value);
    _editMode = false;
}

void UIDepotLeftPanel::EditPair(Toggle& on, Toggle& off) {
    // Both changes go through EditToggle, so the pair is set without a click or a slot change
    // being reported.
    EditToggle(off, false);
    EditToggle(on, true);
}

void UIDepotCenterPanel::Describe(Fields& fields) {
    fields.Required("UpgradeButton", UpgradeButton);
    fields.Required("EquipButton", EquipButton);
    fields.Required("UnequipButton", UnequipButton);
    fields.Required("BuyButton", BuyButton);
}

void UIDepotCenterPanel::Create() {
    // The command alone tells these four buttons apart, as the number sent is 0 for each. Unlike
    // the left panel's handlers, they play no click themselves.
    UpgradeButton->OnClick.Add([this] { Command(UICommand::Upgrade, 0); });
    EquipButton->OnClick.Add([this] { Command(UICommand::Equip, 0); });
    UnequipButton->OnClick.Add([this] { Command(UICommand::Unequip, 0); });
    BuyButton->OnClick.Add([this] { Command(UICommand::Buy, 0); });
}

} // namespace cinderline
