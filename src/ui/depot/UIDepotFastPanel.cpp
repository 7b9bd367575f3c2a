/*
 * Shows the tiles and icons of the looked-at car and turns taps into events. SetItems fills them;
 * a tap on a tile goes through Pick, which moves the selection there, and the event then says
 * whether that tile was selected before. The selection is kept in the tiles' own flags, where
 * GetSelectedItem reads it back. The ability button clears it, and the start button leaves it
 * alone and sends a command.
 */
#include "ui/depot/UIDepotFastPanel.h"

#include "data/records/AbilityData.h"
#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"
#include "ui/controls/ButtonV2.h"
#include "ui/depot/UIItemV2.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIDepotFastPanel);

void UIDepotFastPanel::Describe(Fields& fields) {
    fields.Required("CarriageItem", CarriageItem);
    fields.Required("WeaponItems", WeaponItems);
    fields.Required("AbilityIcons", AbilityIcons);
    fields.Required("EmptyAbility", EmptyAbility);
    fields.Required("AbilityButton", AbilityButton);
    fields.Required("StartButton", StartButton);
}

void UIDepotFastPanel::Create() {
    CarriageItem->Button->OnClick.Add(this, &UIDepotFastPanel::OnCarriageButton);
    // The index is captured by value, so each tile goes on reporting its own position after the
    // loop.
    for (int i = 0; i < std::ssize(WeaponItems); ++i)
        WeaponItems[i]->Button->OnClick.Add(this, [this, i] { OnWeaponButton(i); });
    AbilityButton->OnClick.Add(this, &UIDepotFastPanel::OnAbility);
    StartButton->onClick.Add(this, &UIDepotFastPanel::OnStart);
}

bool UIDepotFastPanel::Pick(UIItemV2& tile) {
    // This is read before ResetSelection, which clears this tile's flag too; read later, a second
    // tap would look like a first.
    const bool wasSelected = tile.Selected();
    ResetSelection();
    tile.SetSelected(true);
    SoundManager::Instance().Click();
    return wasSelected;
}

void UIDepotFastPanel::OnCarriageButton() {
    // Pick runs before the event is raised, so a listener that asks for the selected item gets
    // this tile's.
    OnCarriageSelected(Pick(*CarriageItem));
}

void UIDepotFastPanel::OnWeaponButton(int index) {
    OnWeaponSelected(index, Pick(*WeaponItems[index]));
}

void UIDepotFastPanel::OnAbility() {
    ResetSelection();
    SoundManager::Instance().Click();
    // The ability button has no selected state of its own, so both arguments are constants.
    OnAbilitySelected(0, true);
}

void UIDepotFastPanel::OnStart() {
    SoundManager::Instance().Click();
    Command(UICommand::ShowRoadmap, 0);
}

void UIDepotFastPanel::ResetSelection() {
    CarriageItem->SetSelected(false);
    for (const auto& tile : WeaponItems)
        tile->SetSelected(false);
}

void UIDepotFastPanel::SelectCarriage() {
    ResetSelection();
    CarriageItem->SetSelected(true);
}

void UIDepotFastPanel::SelectWeapon(int index) {
    ResetSelection();
    // Unlike the taps, this raises no event and plays no sound. The index must be that of an
    // existing tile, since at() throws otherwise.
    WeaponItems.at(index)->SetSelected(true);
}

ItemPtr UIDepotFastPanel::GetSelectedItem() const {
    if (CarriageItem->Selected())
        return CarriageItem->Item();
    for (const auto& tile : WeaponItems) {
        if (tile->Selected())
            return tile->Item();
    }
    return nullptr;
}

void UIDepotFastPanel::SetItems(int playerLevel, const ItemPtr& cItem, const std::vector<ItemPtr>& wItems,
                                const std::vector<ItemPtr>& aItems) {
    // All tiles are reset first because the loop below fills only as many as there are items: with
    // four tiles and two items, the last two stay reset.
    CarriageItem->ReInit();
    for (const auto& tile : WeaponItems)
        tile->ReInit();

    CarriageItem->SetEnabled(true);
    CarriageItem->SetItem(playerLevel, cItem);
    // Whatever is not of type Train is captioned as a car, a null item included.
    CarriageItem->Name->SetText(cItem && cItem->Type == ItemType::Train ? "Train" : "Car");

    for (int i = 0; i < std::ssize(WeaponItems) && i < std::ssize(wItems); ++i) {
        UIItemV2& tile = *WeaponItems[i];
        tile.SetEnabled(true);
        tile.SetItem(playerLevel, wItems[i]);
        tile.Name->SetText(fmt::format("Slot #{}", i + 1));
    }

    for (int a = 0; a < std::ssize(AbilityIcons) && a < std::ssize(aItems); ++a) {
        Image& icon = *AbilityIcons[a];
        // The empty picture goes in first and is replaced only if the item has an id above NewId,
        // a record and a back image, so a null item or an empty slot ends up with it.
        icon.Sprite = EmptyAbility;
        const ItemPtr& item = aItems[a];
        const auto* data = item && item->Id > Item::NewId ? item->DataAs<AbilityData>() : nullptr;
        if (data && data->back)
            icon.Sprite = data->back;
    }
}

void UIDepotFastPanel::ReInit() {
    UIScreen::ReInit();
    CarriageItem->ReInit();
    for (const auto& tile : WeaponItems)
        tile->ReInit();
}

} // namespace cinderline
