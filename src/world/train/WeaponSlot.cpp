/*
 * Holds at most one weapon and keeps the player's record of used items in step with it. Set mounts
 * and Clear releases, and both end in SetState, which decides from the state and from whether a
 * weapon is there what is shown. An empty slot shows its markers, while a filled one hides them
 * and passes selection on to the weapon.
 */
#include "world/train/WeaponSlot.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "engine/content/ComponentType.h"
#include "world/weapons/Weapon.h"

namespace cinderline {

CINDERLINE_COMPONENT(WeaponSlot);

void WeaponSlot::Describe(Fields& fields) {
    BaseObject::Describe(fields);
    fields.Required("SecondVisual", SecondVisual);
    fields.Required("SType", SType);
}

bool WeaponSlot::Set(const ItemPtr& item) {
    if (!item || !item->Enabled || item->Deleted || !item->Data)
        return false;
    Weapon* weapon = LoadManager::GetWeapon(item->DataId);
    if (!weapon)
        return false;
    LoadManager::Get(*weapon, item, this, GetNode());
    // Stored before the class check, so that Clear can free a weapon that does not fit.
    _weapon = weapon;
    if (weapon->SType() != SType) {
        Clear();
        return false;
    }
    StorageManager::Player().SetItemUse(item, true);
    SetState(WeaponSlotState::Empty);
    return true;
}

void WeaponSlot::Clear() {
    // _weapon is emptied first, so the SetState below already sees an empty slot.
    if (const auto weapon = std::exchange(_weapon, nullptr)) {
        StorageManager::Player().SetItemUse(weapon->GetItem(), false);
        weapon->FreeObject();
    }
    SetState(WeaponSlotState::Empty);
}

void WeaponSlot::SetState(WeaponSlotState state) {
    const bool broken = state == WeaponSlotState::Broken;
    const bool selected = state == WeaponSlotState::Selected;
    // HalfSelected shows the second marker unselected; Selected shows it selected.
    const bool choosing = selected || state == WeaponSlotState::HalfSelected;
    SetSelected(selected);
    Visual->SetVisible(IsEmpty() && !broken);
    SecondVisual->SetVisible(IsEmpty() && choosing);

    if (broken) {
        if (_weapon)
            Visual->SetSelected(true);
    } else if (_weapon) {
        _weapon->SetSelected(selected);
    } else {
        (choosing ? SecondVisual : Visual)->SetSelected(selected);
    }
}

void WeaponSlot::AddTarget(Enemy& enemy) {
    if (_weapon)
        _weapon->AddTarget(enemy);
}

void WeaponSlot::ReInit(ItemPtr item, BaseObject* parent) {
    BaseObject::ReInit(std::move(item), parent);
    // The weapon keeps its own item, because the one passed in belongs to the slot's owner.
    if (_weapon)
        _weapon->ReInit(_weapon->GetItem(), parent);
    SetState(WeaponSlotState::Empty);
}

void WeaponSlot::BreakObject() {
    // The weapon breaks but stays mounted.
    if (_weapon)
        _weapon->BreakObject();
    SetState(WeaponSlotState::Broken);
}

} // namespace cinderline
