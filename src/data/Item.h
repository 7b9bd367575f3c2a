#pragma once

#include "data/Enums.h"
#include "data/records/BaseData.h"

#include <memory>
#include <string>

namespace cinderline {

/// One thing the player owns or can buy, or the placeholder of an empty slot.
struct Item {
    static constexpr int EmptyId = -1;
    /// The id of an item that has not been stored yet. Owned items have ids above it.
    static constexpr int NewId = 0;

    int Id = EmptyId;
    ItemType Type = ItemType::Shop;
    /// Empty for none.
    std::string DataId;
    bool Deleted = false;
    int Level = 0;
    int Count = 1;

    // The rest is not saved.

    /// How many identical items a depot list shows as this one entry.
    int FakeCount = 1;
    /// Mounted on the train or in an ability slot.
    bool Used = false;
    /// The item's record exists and is enabled.
    bool Enabled = true;
    const BaseData* Data = nullptr;

    /// The record, or null when there is none or it is of another kind.
    template <typename Record>
    const Record* DataAs() const {
        return dynamic_cast<const Record*>(Data);
    }

    std::string ToString() const;
};

/// The player, the world objects and the widgets all hold the same item, so an upgrade shows everywhere.
using ItemPtr = std::shared_ptr<Item>;

/// An item of the record that has not been stored.
ItemPtr MakeItem(ItemType type, const BaseData& data, int level = 0);

/// Whether the record is of the kind that items of this type are made from. A locomotive is not a carriage here.
bool IsRecordOf(ItemType type, const BaseData& data);

} // namespace cinderline
