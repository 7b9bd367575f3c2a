/*
 * Describes items as text, builds new ones from records and tells whether a record's class fits an
 * item type.
 */
#include "data/Item.h"

#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/EnemyData.h"
#include "data/records/WeaponData.h"
#include "services/DebugManager.h"

#include <fmt/format.h>

namespace cinderline {

std::string Item::ToString() const {
    return fmt::format("Id = {}, Type = {}, Level = {}, DataId = {}, Enabled = {}, Used = {}, Count={}, Deleted = {}",
                       Id, NameOf(Type), Level, DataId, BoolText(Enabled), BoolText(Used), Count, BoolText(Deleted));
}

ItemPtr MakeItem(ItemType type, const BaseData& data, int level) {
    // The item keeps a plain pointer to the record, so the record must outlive it.
    return std::make_shared<Item>(
        Item{.Id = Item::NewId, .Type = type, .DataId = data.dataId, .Level = level, .Data = &data});
}

bool IsRecordOf(ItemType type, const BaseData& data) {
    switch (type) {
    case ItemType::Train:
        return dynamic_cast<const TrainData*>(&data);
    case ItemType::Carriage:
        // A TrainData also passes the cast to CarriageData, so it has to be ruled out separately.
        return dynamic_cast<const CarriageData*>(&data) && !dynamic_cast<const TrainData*>(&data);
    case ItemType::Weapon:
        return dynamic_cast<const WeaponData*>(&data);
    case ItemType::Ability:
        return dynamic_cast<const AbilityData*>(&data);
    case ItemType::Enemy:
        return dynamic_cast<const EnemyData*>(&data);
    default:
        // Types with no case of their own, such as Shop and Currency, accept any record.
        return true;
    }
}

} // namespace cinderline
