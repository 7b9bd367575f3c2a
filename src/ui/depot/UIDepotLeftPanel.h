#pragma once

#include "data/Enums.h"
#include "engine/core/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// The depot's mode buttons, and in the carriage and weapon views the switches between the kinds of place.
class UIDepotLeftPanel final : public UIScreen {
public:
    /// Hidden in the abilities view.
    Handle<Image> Back;
    /// The sub-panels of the default, carriage and weapon views.
    Handle<UIScreen> MainPanel;
    Handle<UIScreen> ShowcasePanel;
    Handle<UIScreen> WeaponsPanel;
    Handle<cinderline::Button> Showcase;
    Handle<cinderline::Button> Weapons;
    Handle<cinderline::Button> Abilities;
    /// In the carriage view: the locomotive or a carriage.
    Handle<Toggle> Loco;
    Handle<Toggle> Carriage;
    /// In the weapon view: a roof (class A) or a hull (class C) slot.
    Handle<Toggle> WeaponA;
    Handle<Toggle> WeaponC;
    Event<UICommand, int> Command;
    /// The player switched one of the four toggles on.
    Event<SlotType> OnSlotChanged;

    /// Sets the toggle without telling anyone.
    void EditToggle(Toggle& toggle, bool value);
    /// Switches one of a pair on and the other off, without telling anyone.
    void EditPair(Toggle& on, Toggle& off);

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnCarriages();
    void OnWeapons();
    void OnAbilities();
    void OnToggle(bool value, Toggle& toggle, Toggle& partner, SlotType type);

    bool _editMode = false;
};

/// The actions on the selected item of the list.
class UIDepotCenterPanel final : public UIScreen {
public:
    Handle<cinderline::Button> UpgradeButton;
    Handle<cinderline::Button> EquipButton;
    Handle<cinderline::Button> UnequipButton;
    Handle<cinderline::Button> BuyButton;
    Event<UICommand, int> Command;

    void Describe(Fields& fields) override;
    void Create() override;
};

} // namespace cinderline
