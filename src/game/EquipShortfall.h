#pragma once

namespace cinderline {

struct AbilityData;

/// What the equipment help found short in the train, measured against the advice for the next level.
struct EquipShortfall {
    bool Damage = false;
    bool Armor = false;
    /// What the train could still take, so that the advice names only what the player can do.
    bool EmptyGunSlot = false;
    bool RoomForCar = false;
    /// An advised ability that is in no slot, or below its level; null when the abilities are fine.
    const AbilityData* Ability = nullptr;
    bool AbilityMissing = false;
    /// The level the advice asks of that ability, counted from 0 as items are.
    int AbilityLevel = 0;

    bool Any() const { return Damage || Armor || Ability; }
};

} // namespace cinderline
