/*
 * Keeps a list with the locomotive itself at index 0 and the coupled carriages behind it, and
 * applies orders for the whole train by walking that list. The carriages hang under a child node
 * of the locomotive, so Update moves only the locomotive's own node. Changing or inserting a
 * carriage updates the list and the player's saved parts, then lines everything up again. Create
 * must run first, because the other methods count on index 0 being there.
 */
#include "world/train/Train.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/CarriageData.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/content/ComponentType.h"
#include "world/train/Connector.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

#include <set>

namespace cinderline {
namespace {

// The item and the weapons are given back before the object is freed, since both are reached
// through it.
void Release(Carriage& carriage) {
    StorageManager::Player().SetItemUse(carriage.GetItem(), false);
    carriage.RemoveWeapons();
    carriage.FreeObject();
}

} // namespace

CINDERLINE_COMPONENT(Train);

void Train::Describe(Fields& fields) {
    Carriage::Describe(fields);
    fields.Required("RightSpawnPoint", RightSpawnPoint);
    fields.Required("MoveEmitter", MoveEmitter);
}

void Train::Create() {
    Carriage::Create();
    _carriages = {this};
    _carriagesParent = &GetNode().AddChild("Carriages");
    _carriagesParent->SetPosition(CarriageConnector->Root->Position());
}

void Train::ReInit(ItemPtr item, BaseObject* parent) {
    Carriage::ReInit(std::move(item), parent);
    // The item has been moved into the base call, so the data is read through the stored one.
    if (const auto* data = ItemData<TrainData>()) {
        _speed = static_cast<float>(data->speed);
        _maxCarriages = data->maxCarriages;
    }
    _moveState = false;
}

void Train::Update() {
    if (_moveState && !IsBroken())
        GetNode().Translate(GetNode().Right() * _speed * DeltaTime());
}

void Train::SetMoveState(bool state) {
    _moveState = state;
    for (const auto& carriage : _carriages) {
        carriage->SetState(state ? AnimatorTriggerParam::Move : AnimatorTriggerParam::Idle);
        for (const auto& slot : carriage->WeaponSlots)
            if (Weapon* weapon = slot->GetWeapon())
                weapon->Visual->SetState(AnimatorBoolParam::Move, state);
    }
}

int Train::GetCarriageIndex(const Carriage& carriage) const {
    const auto found = std::find(_carriages.begin(), _carriages.end(), &carriage);
    // 0 means the locomotive as well as not found; callers that care must compare the entry.
    return found == _carriages.end() ? 0 : static_cast<int>(found - _carriages.begin());
}

std::vector<Carriage*> Train::GetNotBrokenCarriages() const {
    std::vector<Carriage*> standing;
    for (const auto& carriage : _carriages)
        if (carriage != this && !carriage->IsBroken())
            standing.push_back(carriage.Get());
    return standing;
}

Vec2 Train::GetSpawnPoint(EnemyType type) const {
    // The last entry is the locomotive itself when no carriage is coupled.
    if (type == EnemyType::Boss)
        return _carriages.back()->BottomLeftSpawn->Position();
    if (type == EnemyType::Block)
        return RightSpawnPoint->Position();
    return Carriage::GetSpawnPoint(type);
}

void Train::AddCarriages(const std::vector<ItemPtr>& carriages, bool addWeapons) {
    RemoveCarriages();
    // _maxCarriages leaves out the locomotive. A refused item is skipped, and those after it close
    // up.
    for (int i = 0; i < std::ssize(carriages) && i < _maxCarriages; ++i)
        if (Carriage* carriage = AddCarriage(i + 1, carriages[i], addWeapons))
            _carriages.emplace_back(carriage);
    ApplyConnectorPositions();
}

void Train::RemoveCarriages() {
    for (std::size_t i = 1; i < _carriages.size(); ++i)
        Release(*_carriages[i]);
    // The locomotive stays, which keeps index 0 and back() valid.
    _carriages.resize(1);
}

int Train::ChangeCarriage(int index, int itemId) {
    // Index 0 is refused because the locomotive cannot be replaced here.
    if (index < 1 || index >= std::ssize(_carriages))
        return 0;
    if (const ItemPtr& coupled = _carriages[index]->GetItem(); coupled && coupled->Id == itemId)
        return index;
    // Released before the replacement loads, so that the old weapons are no longer marked as used
    // and TestWeapons lets them through for the new carriage.
    Release(*_carriages[index]);

    Player& player = StorageManager::Player();
    if (Carriage* replacement = AddCarriage(index, player.GetItem(itemId), true)) {
        _carriages[index] = replacement;
        StorageManager::SaveTrainPartId(index, itemId);
    } else {
        _carriages.erase(_carriages.begin() + index);
        player.RemovePart(index);
        // Uncoupling index 2 returns 1, the neighbor in front. Any other id that could not be
        // loaded also loses its place, but returns 0.
        index = itemId == Item::EmptyId ? index - 1 : 0;
    }
    ApplyConnectorPositions();
    return index;
}

int Train::InsertCarriage(const Carriage& parent, int itemId) {
    const int index = GetCarriageIndex(parent) + 1;
    // With _maxCarriages 3, a locomotive and two carriages still have room. The second test
    // catches a parent outside the train, for which GetCarriageIndex gave 0.
    if (!HasRoom() || _carriages[index - 1] != &parent)
        return 0;
    Player& player = StorageManager::Player();
    // No weapons are loaded, because until InsertPart runs, the saved slot at this index belongs
    // to the carriage being pushed back.
    Carriage* carriage = AddCarriage(index, player.GetItem(itemId), false);
    if (!carriage)
        return 0;
    _carriages.emplace(_carriages.begin() + index, carriage);
    player.InsertPart(index, TrainPart{itemId});
    ApplyConnectorPositions();
    return index;
}

// Builds the carriage but leaves it to the caller to enter it in _carriages. Null means that the
// item is missing, disabled, deleted, a locomotive or not a carriage, or that nothing was found to
// load.
Carriage* Train::AddCarriage(int index, const ItemPtr& item, bool addWeapons) {
    const auto* data = item && item->Enabled && !item->Deleted ? item->DataAs<CarriageData>() : nullptr;
    Carriage* carriage = data && !item->DataAs<TrainData>() ? LoadManager::GetCarriage(item->DataId) : nullptr;
    if (!carriage)
        return nullptr;
    LoadManager::Get(*carriage, item, this, *_carriagesParent);
    StorageManager::Player().SetItemUse(item, true);
    if (addWeapons)
        carriage->AddWeapons(TestWeapons(StorageManager::LoadWeapons(index, data->maxSlots)));
    return carriage;
}

std::vector<ItemPtr> Train::TestWeapons(std::vector<ItemPtr> weapons) {
    std::set<int> seen;
    // Entries are replaced, not removed, since position decides the slot: ids 7, 7, 9 become 7,
    // empty, 9. Used catches weapons already mounted elsewhere, the set catches repeats in this
    // list.
    for (ItemPtr& weapon : weapons)
        if (!weapon || weapon->Used || !seen.insert(weapon->Id).second)
            weapon = std::make_shared<Item>(Item{.Type = ItemType::Weapon});
    return weapons;
}

void Train::ApplyConnectorPositions() {
    // Front to back, because each place depends on the connector of the carriage before it, which
    // must already have moved. With the locomotive at sorting order 10, the next two get 11 and
    // 12.
    for (int i = 1; i < std::ssize(_carriages); ++i) {
        const float x = _carriages[i - 1]->CarriageConnector->Root->Position().x;
        _carriages[i]->GetNode().SetPosition({x, GetNode().Position().y});
        _carriages[i]->Visual->SetSortingOrder(Visual->SortingOrder() + i);
    }
}

void Train::ResetAnySelection(bool weaponMode) {
    for (const auto& carriage : _carriages) {
        carriage->SetSelected(false);
        carriage->CarriageConnector->SetSelected(false);
        for (const auto& slot : carriage->WeaponSlots)
            slot->SetState(weaponMode ? WeaponSlotState::HalfSelected : WeaponSlotState::Empty);
    }
}

bool Train::UpdateConnectors(bool needConnectors) {
    // A full train hides its connectors even when they are asked for.
    const bool shown = needConnectors && HasRoom();
    for (const auto& carriage : _carriages)
        carriage->CarriageConnector->SetShown(shown);
    return shown;
}

void Train::HideAllArmorBars() {
    for (const auto& carriage : _carriages)
        carriage->HideArmorBar();
}

void Train::AddTarget(Enemy& enemy) {
    for (const auto& carriage : _carriages)
        for (const auto& slot : carriage->WeaponSlots)
            slot->AddTarget(enemy);
}

void Train::BurnAll() {
    for (const auto& carriage : _carriages)
        carriage->Burn();
}

void Train::BreakObject() {
    Carriage::BreakObject();
    // Starts at 1, since entry 0 is this object and would call this method again without end.
    for (std::size_t i = 1; i < _carriages.size(); ++i)
        _carriages[i]->BreakObject();
    // Listeners hear of it only after every carriage has been told to break.
    OnBreak();
}

} // namespace cinderline
