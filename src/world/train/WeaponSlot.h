#pragma once

#include "world/BaseObject.h"

namespace cinderline {

class Enemy;
class Weapon;

/// A place on a carriage for one weapon of its class.
class WeaponSlot final : public BaseObject {
public:
    /// Marks the empty slot while the player is choosing weapons.
    Handle<BaseVisual> SecondVisual;
    SlotType SType = SlotType::A;

    ObjectType Type() const override { return ObjectType::SlotWeapon; }
    Weapon* GetWeapon() const { return _weapon.Get(); }
    bool IsEmpty() const { return !_weapon; }

    /// Mounts the item's weapon, if it is usable and of this class. The slot must have been cleared.
    bool Set(const ItemPtr& item);
    void Clear();
    void SetState(WeaponSlotState state);
    void AddTarget(Enemy& enemy);

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void BreakObject() override;
    void Describe(Fields& fields) override;
    /// After its markers, which show themselves when they are created.
    int CreationOrder() const override { return 1; }
    void Create() override { SetState(WeaponSlotState::Empty); }

private:
    Handle<Weapon> _weapon;
};

} // namespace cinderline
