/*
 * Builds the item lists of the depot and mounts or removes what the player picks from them. The
 * lists for carriages, weapons and abilities join owned items that are free or mounted in the
 * chosen place with records still for sale, and go to Controller with the id to check. EquipItem
 * and UnequipItem branch on the depot view and act on the slot, connector or ability chosen
 * earlier, then rebuild the list. CheckTrainEquip measures the train against the next level and
 * leaves its findings in _equipShortfall.
 */
#include "game/Game.h"

#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/LevelData.h"
#include "data/records/WeaponData.h"
#include "ui/UIController.h"
#include "ui/battle/UIAbility.h"
#include "world/train/Carriage.h"
#include "world/train/Connector.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

namespace cinderline {
namespace {

constexpr int NoneChecked = -1;

int OwnedCount(ItemType type, const std::string& dataId) {
    const auto owned = StorageManager::Player().GetItems(type);
    return static_cast<int>(std::ranges::count(owned, dataId, &Item::DataId));
}

/// Still for sale: enabled, shown in the shop, and owned fewer times than it may be.
bool IsOnSale(ItemType type, const ShopData& record) {
    // Copies are counted by data id: with a maxCount of 3, two owned copies keep the record on
    // sale and a third takes it off.
    return record.enabled && record.showInShop && OwnedCount(type, record.dataId) < record.maxCount;
}

/// The owned items of `type` that `qualifies` accepts, in the player's order.
template <class Accepts>
std::vector<ItemPtr> OwnedThat(ItemType type, Accepts qualifies) {
    std::vector<ItemPtr> items;
    std::ranges::copy_if(StorageManager::Player().GetItems(type), std::back_inserter(items), qualifies);
    return items;
}

/// Appends an entry for sale for each record that `offered` accepts, in the loader's order.
template <class Record, class Offered>
void AddEntries(std::vector<ItemPtr>& items, ItemType type, const std::vector<const Record*>& records,
                Offered offered) {
    for (const Record* record : records)
        if (IsRecordOf(type, *record) && IsOnSale(type, *record) && offered(*record))
            items.push_back(MakeItem(type, *record));
}

/// Mine, or not mounted anywhere.
bool IsFreeOr(const Item& item, int ownId) {
    // The mounted item is marked as used, so without the id test it would drop out of the list in
    // which it has to appear checked.
    return item.Id == ownId || !item.Used;
}

// ApplyWeapon and ApplyAbility take this as the request to clear a slot. For that its default id
// must lie below Item::NewId, since they return early on NewId and mount anything above it.
ItemPtr EmptyItem(ItemType type) {
    auto item = std::make_shared<Item>();
    item->Type = type;
    return item;
}

int CheckedId(const ItemPtr& item) {
    return item && item->Id > Item::NewId ? item->Id : NoneChecked;
}

} // namespace

void Game::SetCarriageItems(BaseObject* bo) {
    // LookedAtPart reads _train, so a train must be loaded before this is called, with or without
    // a part.
    if (!bo)
        bo = &LookedAtPart();
    std::vector<ItemPtr> items;
    int checked = NoneChecked;
    const int ownId = bo->GetItem() ? bo->GetItem()->Id : NoneChecked;
    const auto hasTemplate = [](const CarriageData& record) { return record.prefab != nullptr; };

    switch (bo->Type()) {
    case ObjectType::Connector:
        // A connector has no item of its own, so only unused carriages are listed and nothing is
        // checked.
        items = OwnedThat(ItemType::Carriage, [](const ItemPtr& item) { return !item->Used; });
        AddEntries(items, ItemType::Carriage, LoadManager::CarriagesData(), hasTemplate);
        break;
    case ObjectType::Carriage:
        items = OwnedThat(ItemType::Carriage, [&](const ItemPtr& item) { return IsFreeOr(*item, ownId); });
        AddEntries(items, ItemType::Carriage, LoadManager::CarriagesData(), hasTemplate);
        checked = ownId;
        break;
    case ObjectType::Train:
        items = OwnedThat(ItemType::Train, [&](const ItemPtr& item) { return IsFreeOr(*item, ownId); });
        // A locomotive whose first price is 0 is not offered for sale. The template test comes
        // first, so the price list is read only for records with a prefab; at() throws if that
        // list is empty.
        AddEntries(items, ItemType::Train, LoadManager::TrainsData(),
                   [&](const TrainData& record) { return hasTemplate(record) && record.prices.at(0).value > 0; });
        checked = ownId;
        break;
    default:
        break;
    }
    Controller->SetItems(items, checked);
    Controller->LeftPanelState(bo, _needConnectors);
    Controller->SetTrainStats(*_train);
}

void Game::SetWeaponItems(WeaponSlot* slot) {
    // A null slot stands for the first slot of the looked-at part, which must then have at least
    // one.
    if (!slot)
        slot = LookedAtPart().WeaponSlots.front().Get();
    const Weapon* mounted = slot->GetWeapon();
    const ItemPtr own = mounted ? mounted->GetItem() : nullptr;
    const SlotType type = slot->SType;
    // Only weapons of the slot's own class are listed, and items without weapon data are dropped.
    // The shop entries below pass the same class test.
    auto items = OwnedThat(ItemType::Weapon, [&](const ItemPtr& item) {
        const auto* record = item->DataAs<WeaponData>();
        return IsFreeOr(*item, CheckedId(own)) && record && record->stype == type;
    });
    AddEntries(items, ItemType::Weapon, LoadManager::WeaponsData(),
               [&](const WeaponData& record) { return record.prefab && record.stype == type; });
    Controller->SetItems(items, CheckedId(own));
    Controller->LeftPanelState(slot, false);
    Controller->SetTrainStats(*_train);
}

void Game::SetAbilityItems(UIAbility* ability) {
    // The fallback also marks the ability as selected; a caller that passes its own has to see to
    // that itself.
    if (!ability) {
        ability = Controller->Abilities().front().Get();
        ability->SetSelected(true);
    }
    const int ownId = CheckedId(ability->Item());
    auto items =
        OwnedThat(ItemType::Ability, [&](const ItemPtr& item) { return item->Data && IsFreeOr(*item, ownId); });
    AddEntries(items, ItemType::Ability, LoadManager::AbilitiesData(), [](const AbilityData&) { return true; });
    Controller->SetItems(items, ownId);
    Controller->LeftPanelState(nullptr, false);
    Controller->SetTrainStats(*_train);
}

void Game::SetUserItems() {
    std::vector<ItemPtr> weapons;
    // Slots without a weapon get a placeholder, so a position in the list stays equal to the
    // slot's index. The abilities below are filled up in the same way.
    for (const auto& slot : LookedAtPart().WeaponSlots)
        weapons.push_back(slot->GetWeapon() ? slot->GetWeapon()->GetItem() : EmptyItem(ItemType::Weapon));
    std::vector<ItemPtr> abilities;
    for (const auto& ability : Controller->Abilities())
        abilities.push_back(ability->Item() ? ability->Item() : EmptyItem(ItemType::Ability));
    Controller->SetUserItems(LookedAtPart().GetItem(), weapons, abilities);
    Controller->LeftPanelState(nullptr, false);
    Controller->SetTrainStats(*_train);
}

void Game::EquipItem(const ItemPtr& item) {
    // Past this test a train exists and the item is not mounted elsewhere, which the branches
    // below count on.
    if (!item || item->Used || item->Id == Item::NewId || _levelIndex != DepotLoaded || !_train)
        return;
    switch (Controller->DepotState()) {
    case DepotState::Abilities:
        // Relies on _ability having been set when the view was entered, as UpdateLook and
        // ChangeSlotSelection do. The weapons branch relies on _slot in the same way.
        ApplyAbility(item, *_ability);
        // Mounting changes which items are free, so the list is rebuilt before its checked entry
        // is selected.
        SetAbilityItems(_ability.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Weapons:
        ApplyWeapon(item, *_slot);
        SetWeaponItems(_slot.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Showcase:
        EquipCarriage(item);
        break;
    default:
        break;
    }
}

void Game::EquipCarriage(const ItemPtr& item) {
    // A selected connector goes before the looked-at part: the item is inserted as a further
    // carriage at the connector's parent instead of replacing a part.
    if (_connector && _connector->Parent()) {
        const int coupled = _train->InsertCarriage(*static_cast<Carriage*>(_connector->Parent()), item->Id);
        Controller->LookAtFast(coupled, &_train->Carriages());
        UpdateLook();
        // Dropped so that the next item equipped acts on the looked-at part and is not inserted
        // here again.
        _connector = nullptr;
    } else if (LookedAtPart().Type() != ObjectType::Carriage) {
        // A new locomotive means a new train: LoadTrain reads carriages and weapons from storage
        // again, so the look goes back to index 0 and the part is fetched anew.
        LoadTrain(item->Id);
        Controller->LookAtFast(0, &_train->Carriages());
        UpdateLook();
        SetCarriageItems(&LookedAtPart());
        Controller->SelectCheckedItem();
        StorageManager::SaveTrainPartId(0, item->Id);
        _train->HideAllArmorBars();
        return;
    } else {
        Controller->LookAtFast(_train->ChangeCarriage(Controller->LookIndex(), item->Id), &_train->Carriages());
        UpdateLook();
    }
    SetCarriageItems(&LookedAtPart());
    Controller->SelectCheckedItem();
    _train->HideAllArmorBars();
}

void Game::UnequipItem(const ItemPtr& item) {
    // The reverse of the test in EquipItem: only an owned item that is in use can come off.
    if (!item || !item->Used || item->Id <= Item::NewId || _levelIndex != DepotLoaded || !_train)
        return;
    switch (Controller->DepotState()) {
    case DepotState::Abilities:
        ApplyAbility(EmptyItem(ItemType::Ability), *_ability);
        SetAbilityItems(_ability.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Weapons:
        ApplyWeapon(EmptyItem(ItemType::Weapon), *_slot);
        SetWeaponItems(_slot.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Showcase:
        // The locomotive is never uncoupled, and a selected connector is no carriage to take off.
        if ((_connector && _connector->Parent()) || LookedAtPart().Type() != ObjectType::Carriage)
            return;
        // EmptyId stands in for a replacement, so the carriage is taken off, and the returned
        // index tells where to look next.
        Controller->LookAtFast(_train->ChangeCarriage(Controller->LookIndex(), Item::EmptyId), &_train->Carriages());
        UpdateLook();
        SetCarriageItems(&LookedAtPart());
        Controller->SelectCheckedItem();
        _train->HideAllArmorBars();
        break;
    default:
        break;
    }
}

void Game::ApplyWeapon(const ItemPtr& item, WeaponSlot& slot) {
    if (item->Id == Item::NewId)
        return;
    // Mounting the same item again changes nothing. Another item, or an empty one, first clears
    // the slot.
    if (const Weapon* mounted = slot.GetWeapon()) {
        if (mounted->GetItem()->Id == item->Id)
            return;
        slot.Clear();
    }
    // Set is called for owned items alone. When it refuses, the method ends before the slot's
    // state and the saved id change.
    if (item->Id > Item::NewId && !slot.Set(item))
        return;
    slot.SetState(WeaponSlotState::Selected);

    auto* part = static_cast<Carriage*>(slot.Parent());
    const auto& slots = part->WeaponSlots;
    const auto found = std::ranges::find_if(slots, [&](const auto& each) { return each.Get() == &slot; });
    // The weapon is stored by part and slot index, with the locomotive as part 0: the second slot
    // of the first carriage is saved under 1 and 1.
    if (found != slots.end())
        StorageManager::SaveWeaponId(_train->GetCarriageIndex(*part), static_cast<int>(found - slots.begin()),
                                     item->Id);
}

void Game::ApplyAbility(const ItemPtr& item, UIAbility& ability) {
    if (item->Id == Item::NewId)
        return;
    // Takes the same steps as ApplyWeapon, but the saved position is the ability's place in
    // Controller's list, as abilities belong to no carriage.
    if (ability.Item()) {
        if (ability.Item()->Id == item->Id)
            return;
        ability.Clear();
    }
    if (item->Id > Item::NewId && !ability.Set(item))
        return;
    ability.SetSelected(true);

    const auto& slots = Controller->Abilities();
    const auto found = std::ranges::find_if(slots, [&](const auto& each) { return each.Get() == &ability; });
    if (found != slots.end())
        StorageManager::Player().SetAbility(static_cast<int>(found - slots.begin()), item->Id);
}

// True means that the train falls short of what the next level asks for. It is returned at most
// once for a level while _equipHelp still lists that level.
bool Game::CheckTrainEquip() {
    // Reset first, so that an early return leaves no result from a previous call.
    _equipShortfall = {};
    if (!IsTutorialDone() || !_train)
        return false;
    const Player& player = StorageManager::Player();
    const LevelData* current = StorageManager::GetLevel(player.Level())->Data;
    const LevelData* next = current ? current->nextLevel : nullptr;
    const auto& entries = LoadManager::Config()->trainEquipHelp;
    const auto entry = std::ranges::find(entries, next, &TrainEquipHelpData::level);
    // next is tested before the entry is trusted, because a null next could match an entry that
    // has no level set.
    if (!next || entry == entries.end() || std::ranges::find(_equipHelp, player.Level()) != _equipHelp.end())
        return false;

    int damage = 0;
    int armor = 0;
    bool emptySlot = false;
    for (const auto& part : _train->Carriages()) {
        armor += part->MaxArmor();
        for (const auto& slot : part->WeaponSlots) {
            emptySlot |= slot->IsEmpty();
            // Windows add nothing to the damage sum, though their slots are tested for emptiness
            // like the others.
            if (const Weapon* weapon = slot->GetWeapon(); weapon && !weapon->IsWindow())
                damage += weapon->Dps();
        }
    }
    // Meeting a minimum exactly is enough. Carriages() includes the locomotive while
    // MaxCarriages() does not, hence the <=: with a maximum of 4, four parts leave room for one
    // more carriage and five do not.
    _equipShortfall = {.Damage = damage < entry->minDps,
                       .Armor = armor < entry->minArmor,
                       .EmptyGunSlot = emptySlot,
                       .RoomForCar = std::ssize(_train->Carriages()) <= _train->MaxCarriages()};

    std::vector<ItemPtr> equipped;
    for (const auto& ability : Controller->Abilities())
        if (ability && ability->Item() && ability->Item()->Id > Item::NewId)
            equipped.push_back(ability->Item());
    for (const AbilityEquipHelpData& wanted : entry->abilities) {
        // Abilities are looked at only while no shortfall has been found, so the needs of the
        // train itself come first.
        if (_equipShortfall.Any() || !wanted.ability)
            continue;
        const auto found = std::ranges::find(equipped, wanted.ability->dataId, &Item::DataId);
        const bool missing = found == equipped.end();
        // A wanted level of 3 with the ability mounted at level 2 gives AbilityMissing false and
        // AbilityLevel 3. The test for missing must come first, as found may be the end iterator.
        if (missing || (*found)->Level < wanted.minLevel)
            _equipShortfall = {.Ability = wanted.ability, .AbilityMissing = missing, .AbilityLevel = wanted.minLevel};
    }
    if (!_equipShortfall.Any())
        return false;
    // Noted only when a shortfall is reported, so a level that passed is checked again on the next
    // call.
    _equipHelp.push_back(player.Level());
    return true;
}

} // namespace cinderline
