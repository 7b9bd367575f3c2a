#pragma once

#include "data/Enums.h"
#include "data/records/BoltData.h"
#include "data/records/EffectData.h"
#include "data/records/PerLevel.h"

namespace cinderline {

/// Chances and resistances run from 0 to 1.
struct EnemyData : BaseData {
    TemplateRef prefab;
    const EffectData* hitEffect = nullptr;
    const EffectData* breakEffect = nullptr;
    /// Marks the weak spot.
    const EffectData* selfDamageEffect = nullptr;
    const EffectData* splashFireEffect = nullptr;
    const EffectData* splashIceEffect = nullptr;
    const EffectData* splashLightEffect = nullptr;
    EnemyType enemyType = EnemyType::Vehicle;
    PerLevel maxArmor;
    /// Damage a second.
    PerLevel dps;
    /// Attacks a second.
    int aps = 1;
    /// Attack radius.
    int aRadius = 100;
    /// Relative to the train's speed.
    float acceleration = 0.2f;
    float attackLocoChance = 0;
    float selfDamageChance = 0;
    /// The least vertical distance kept from the train.
    float distanceY = 50;
    /// Seconds between changes of target.
    int changeTargetTime = 5;
    /// Soft currency for defeating it.
    PerLevel reward;
    /// Copies made at load. An enemy with none never appears.
    int poolCount = 0;
    /// An enemy without one does not shoot.
    const BoltData* bolt = nullptr;
    float fireResist = 0;
    float iceResist = 0;
    float lightResist = 0;
    float photonCannonResist = 0;
    float heavyGunResist = 0;
    float rocketLauncherResist = 0;
    float electroGunResist = 0;

    /// The share of a hit of that kind that it shrugs off.
    float Resistance(DamageType damage, WeaponType weapon) const;

    void Describe(Fields& fields) override;
};

struct BossEnemyData : EnemyData {
    const BoltData* secondBolt = nullptr;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
