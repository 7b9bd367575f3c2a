/*
 * Links the depot screen's panels to the game through the handlers that CreateDepot subscribes.
 * Choices made in the fast panel go on to Game only while the camera is not busy, and the setters
 * push items, selection and statistics back into the panels. _depotState and _lookIndex are shared
 * by these paths and decide which panel's selection counts and which carriage is described. Equip
 * and Unequip act on whatever the items panel has selected when they are called.
 */
#include "ui/UIController.h"

#include "data/StorageManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Canvas.h"
#include "game/Game.h"
#include "services/SoundManager.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/depot/EquipAdvice.h"
#include "ui/depot/UIDepotFastPanel.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotLeftPanel.h"
#include "ui/depot/UIDepotScreen.h"
#include "ui/depot/UIDepotStatsPanel.h"
#include "ui/depot/UIItemV2.h"
#include "ui/top/UIOfferPanel.h"
#include "ui/top/UITopPanel.h"
#include "ui/widgets/UIPopup.h"
#include "world/scenery/FollowCamera.h"
#include "world/train/Train.h"

namespace cinderline {

void UIController::DescribeDepot(Fields& fields) {
    // CreateDepot dereferences this handle, so the fields have to be bound before it runs.
    fields.Required("HelpEquipPopup", HelpEquipPopup);
}

void UIController::CreateDepot() {
    UIDepotScreen& depot = *DepotScreen;
    depot.ItemsPanel->OnItemSelected.Add(this, &UIController::OnItemSelected);
    depot.AbilitiesPanel->Select.Add(this, &UIController::OnAbilitySelected);
    depot.FastPanel->OnCarriageSelected.Add(this, &UIController::OnFastCarriageSelected);
    depot.FastPanel->OnWeaponSelected.Add(this, &UIController::OnFastWeaponSelected);
    depot.FastPanel->OnAbilitySelected.Add(this, &UIController::OnFastAbilitySelected);
    depot.LeftPanel->OnSlotChanged.Add(this, &UIController::OnDepotSlotChanged);
    HelpEquipPopup->OnSelected.Add(this, &UIController::OnHelpEquipPopupResult);
}

// In the Default state the selected item comes from the fast panel, otherwise from the items
// panel. _lookIndex must be a valid index into the train's carriages, since at() throws outside
// the range.
void UIController::SetTrainStats(const Train& train) {
    const ItemPtr item = _depotState == DepotState::Default ? DepotScreen->FastPanel->GetSelectedItem()
                                                            : DepotScreen->ItemsPanel->GetSelectedItem();
    DepotScreen->StatsPanel->SetTrainStats(_depotState, train, *train.Carriages().at(_lookIndex), Abilities(), item);
    // Read after the stats are set, so the offer panel gives way according to what this update
    // left on screen.
    TopPanel->OfferPanel->GiveWay(DepotScreen->StatsPanel->SubSubPanel->Enabled());
}

void UIController::CenterPanelState(const ItemPtr& item) {
    DepotScreen->CenterPanelState(item);
}

void UIController::LeftPanelState(BaseObject* bo, bool needConnectors) {
    DepotScreen->LeftPanelState(_depotState, bo, needConnectors);
    TopPanel->SetState(_depotState, -1);
}

void UIController::SetItems(std::vector<ItemPtr> items, int checkedId) {
    DepotScreen->CenterPanel->SetEnabled(false);
    DepotScreen->ItemsPanel->SetEnabled(true);
    DepotScreen->ItemsPanel->SetItems(StorageManager::Player().Level(), items, checkedId);
}

void UIController::SetUserItems(const ItemPtr& carriage, const std::vector<ItemPtr>& wItems,
                                const std::vector<ItemPtr>& aItems) {
    DepotScreen->CenterPanel->SetEnabled(false);
    DepotScreen->FastPanel->SetItems(StorageManager::Player().Level(), carriage, wItems, aItems);
}

void UIController::SelectItem(const ItemPtr& item) {
    DepotScreen->ItemsPanel->SelectItem(item);
}

void UIController::SelectCheckedItem() {
    DepotScreen->ItemsPanel->SelectCheckedItem();
}

// Both panels are cleared because SetTrainStats may take its item from either one, depending on
// the depot state.
void UIController::ResetItemSelection() {
    DepotScreen->ItemsPanel->ResetSelection();
    DepotScreen->FastPanel->ResetSelection();
}

void UIController::SelectFastCarriage() {
    UIDepotFastPanel& fast = *DepotScreen->FastPanel;
    // The reset comes first; the other way round it would take away the carriage's new mark.
    fast.ResetSelection();
    fast.CarriageItem->SetSelected(true);
}

void UIController::SelectFastWeapon(int index) {
    DepotScreen->FastPanel->SelectWeapon(index);
}

// The stats are rebuilt from the panel's own selection, not from the item passed in. Without a
// train, just the centre panel follows the choice.
void UIController::OnItemSelected(const ItemPtr& item) {
    if (NCamera->Busy())
        return;
    DepotScreen->CenterPanelState(item);
    if (const Train* train = Game->Train())
        SetTrainStats(*train);
}

void UIController::OnFastCarriageSelected(bool selected) {
    if (!NCamera->Busy())
        Game->SelectedFastCarriage(selected);
}

void UIController::OnFastWeaponSelected(int index, bool selected) {
    if (!NCamera->Busy())
        Game->SelectedFastWeapon(index, selected);
}

void UIController::OnFastAbilitySelected(int index, bool selected) {
    if (!NCamera->Busy())
        Game->SelectedFastAbility(index, selected);
}

void UIController::OnDepotSlotChanged(SlotType type) {
    Game->ChangeSlotSelection(_depotState, type, true);
}

// The sound is picked by item type and played before Game gets the item, so it does not depend on
// how the equipping turns out. Types without a sound are still passed on.
void UIController::Equip() {
    const ItemPtr item = DepotScreen->ItemsPanel->GetSelectedItem();
    if (!item)
        return;
    SoundManager& sound = SoundManager::Instance();
    switch (item->Type) {
    case ItemType::Weapon:
        sound.Play(sound.WeaponAddEmitter);
        break;
    case ItemType::Ability:
        sound.Play(sound.AbilityAddEmitter);
        break;
    case ItemType::Carriage:
    case ItemType::Train:
        sound.Play(sound.CarriageAddEmitter);
        break;
    default:
        break;
    }
    Game->EquipItem(item);
}

void UIController::Unequip() {
    const ItemPtr item = DepotScreen->ItemsPanel->GetSelectedItem();
    if (!item)
        return;
    SoundManager& sound = SoundManager::Instance();
    // Carriages share the weapon's removal sound, though Equip plays a separate one for them.
    if (item->Type == ItemType::Carriage || item->Type == ItemType::Weapon)
        sound.Play(sound.WeaponRemoveEmitter);
    else if (item->Type == ItemType::Ability)
        sound.Play(sound.AbilityRemoveEmitter);
    Game->UnequipItem(item);
}

// The text comes from the game's last recorded shortfall, so the attempt to equip has to come
// before this call. The sorting order is applied if the popup sits under a Canvas.
void UIController::ShowHelpEquipPopup(int order) {
    OpenPopup(false);
    if (Canvas* canvas = HelpEquipPopup->GetNode().GetInParents<Canvas>())
        canvas->SetSortingOrder(order);
    HelpEquipPopup->Show("", EquipAdvice(Game->LastEquipShortfall()));
}

void UIController::OnHelpEquipPopupResult([[maybe_unused]] bool result) {
    AnswerPopup(*HelpEquipPopup);
}

} // namespace cinderline
