#pragma once

#include "data/records/BoltData.h"
#include "data/records/ShopData.h"

namespace cinderline {

struct WeaponData : ShopData {
    TemplateRef prefab;
    SlotType stype = SlotType::A;
    WeaponType wtype = WeaponType::HeavyGun;
    /// Damage a second.
    PerLevel dps;
    /// Attacks a second.
    int aps = 1;
    /// Attack radius.
    int aRadius = 100;
    std::vector<EnemyType> enemyTypes;
    int targetsCount = 1;
    /// Splash radius.
    int sRadius = 0;
    const BoltData* bolt = nullptr;
    bool visualRotating = false;
    /// For windows.
    PerLevel passengers;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
