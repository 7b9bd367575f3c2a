/*
 * Decides which depot panels and buttons show for a view and a selected item, and passes button
 * commands outward. `Create` ties the center, left and fast panels to `Forward`, which raises this
 * screen's own `Command`, so a listener needs only that one event. `LeftPanelState` picks the
 * panels from the view, and `CenterPanelState` picks the action buttons from the item. Neither
 * remembers its arguments, so a changed selection or item shows only at the next call.
 */
#include "ui/depot/UIDepotScreen.h"

#include "data/records/ShopData.h"
#include "engine/content/ComponentType.h"
#include "game/TutorialSteps.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/depot/UIDepotFastPanel.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotLeftPanel.h"
#include "ui/depot/UIDepotStatsPanel.h"
#include "world/train/Carriage.h"
#include "world/train/WeaponSlot.h"

#include <algorithm>

namespace cinderline {

namespace {

void Show(const Handle<cinderline::Button>& button, bool shown) {
    button->GetNode().SetActive(shown);
}

bool Upgradable(ItemType type) {
    return type == ItemType::Train || type == ItemType::Carriage || type == ItemType::Weapon ||
           type == ItemType::Ability;
}

} // namespace

CINDERLINE_COMPONENT(UIDepotScreen);

void UIDepotScreen::Describe(Fields& fields) {
    fields.Required("ItemsPanel", ItemsPanel);
    fields.Required("AbilitiesPanel", AbilitiesPanel);
    fields.Required("CenterPanel", CenterPanel);
    fields.Required("FastPanel", FastPanel);
    fields.Required("LeftPanel", LeftPanel);
    fields.Required("StatsPanel", StatsPanel);
}

void UIDepotScreen::Create() {
    CenterPanel->Command.Add(this, &UIDepotScreen::Forward);
    LeftPanel->Command.Add(this, &UIDepotScreen::Forward);
    FastPanel->Command.Add(this, &UIDepotScreen::Forward);
}

void UIDepotScreen::SetEnabled(bool value) {
    UIScreen::SetEnabled(value);
    StatsPanel->SetEnabled(value);
}

void UIDepotScreen::ReInit() {
    UIScreen::ReInit();
    LeftPanel->ReInit();
    FastPanel->ReInit();
    ItemsPanel->ReInit();
    AbilitiesPanel->ReInit();
    CenterPanel->ReInit();
}

// `Item::NewId` splits items in two: an id above it is owned, an id equal to it is a shop entry
// that can be bought. For an id below it all four buttons are hidden, though the panel itself
// stays on.
void UIDepotScreen::CenterPanelState(const ItemPtr& item) {
    if (!item) {
        CenterPanel->SetEnabled(false);
        return;
    }
    CenterPanel->SetEnabled(true);
    const bool owned = item->Id > Item::NewId;
    const auto* data = item->DataAs<ShopData>();
    Show(CenterPanel->EquipButton, owned && !item->Used);
    // A train in use gets neither Equip nor Unequip: it can be replaced by another but not taken
    // off.
    Show(CenterPanel->UnequipButton, item->Type != ItemType::Train && owned && item->Used);
    // More than one price means there is a level to raise to. `data` is tested first because the
    // item may carry no shop record.
    Show(CenterPanel->UpgradeButton, Upgradable(item->Type) && owned && data && data->prices.size() > 1);
    Show(CenterPanel->BuyButton, item->Id == Item::NewId);
}

void UIDepotScreen::LeftPanelState(DepotState state, BaseObject* bo, [[maybe_unused]] bool needConnectors) {
    SetEnabled(true);
    UIDepotLeftPanel& left = *LeftPanel;
    left.SetEnabled(true);
    left.MainPanel->SetEnabled(state == DepotState::Default);
    left.ShowcasePanel->SetEnabled(state == DepotState::Showcase);
    left.WeaponsPanel->SetEnabled(state == DepotState::Weapons);

    // Returns early because this is the one view that hides `Back`. The other views turn it on
    // again below.
    if (state == DepotState::Abilities) {
        left.Back->GetNode().SetActive(false);
        FastPanel->SetEnabled(false);
        ItemsPanel->SetEnabled(true);
        AbilitiesPanel->SetEnabled(true);
        AbilitiesPanel->DarkImage->GetNode().SetActive(IsTutorialDone());
        return;
    }

    left.Back->GetNode().SetActive(true);
    switch (state) {
    case DepotState::Weapons: {
        FastPanel->SetEnabled(false);
        ItemsPanel->SetEnabled(true);
        AbilitiesPanel->SetEnabled(false);
        const auto* slot = dynamic_cast<WeaponSlot*>(bo);
        // The search for the carriage starts at the slot's parent node. A null object or one that
        // is not a slot ends in the return below, with both toggles left as they were.
        const auto* carriage = slot ? slot->GetNode().Parent()->GetInParents<Carriage>() : nullptr;
        if (!carriage)
            return;
        const auto types = carriage->GetWeaponSlotTypes();
        left.WeaponA->GetNode().SetActive(std::ranges::find(types, SlotType::A) != types.end());
        left.WeaponC->GetNode().SetActive(std::ranges::find(types, SlotType::C) != types.end());
        left.EditToggle(*left.WeaponA, slot->SType == SlotType::A);
        left.EditToggle(*left.WeaponC, slot->SType == SlotType::C);
        break;
    }
    case DepotState::Showcase: {
        FastPanel->SetEnabled(false);
        ItemsPanel->SetEnabled(true);
        AbilitiesPanel->SetEnabled(false);
        const ObjectType type = bo ? bo->Type() : ObjectType::Unknown;
        // A connector counts as a carriage here: it switches `Carriage` on and `Loco` off. With
        // nothing selected, the toggles keep their state.
        if (type != ObjectType::Train && type != ObjectType::Carriage && type != ObjectType::Connector)
            return;
        left.Loco->GetNode().SetActive(true);
        left.Carriage->GetNode().SetActive(true);
        if (type == ObjectType::Train)
            left.EditPair(*left.Loco, *left.Carriage);
        else
            left.EditPair(*left.Carriage, *left.Loco);
        break;
    }
    // Takes the default view and also the states with no case of their own, such as `Roadmap` and
    // `Level`.
    default:
        FastPanel->SetEnabled(true);
        ItemsPanel->SetEnabled(false);
        AbilitiesPanel->SetEnabled(false);
        break;
    }
}

} // namespace cinderline
