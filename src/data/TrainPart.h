#pragma once

#include "data/InsertionMap.h"
#include "data/Item.h"

namespace cinderline {

/// One slot of the player's train: the item id of its locomotive or carriage, and those of its weapons.
struct TrainPart {
    int Id = Item::EmptyId;
    InsertionMap<int, int> Weapons;

    /// Adds the slot, empty, when it is not there yet.
    int GetWeapon(int slot) { return Weapons.GetOrAdd(slot, Item::EmptyId); }
    void SetWeapon(int slot, int id) { Weapons[slot] = id; }
};

} // namespace cinderline
