/*
 * Loads enemy records and tells how much of a hit an enemy resists. Shares are range-checked as
 * they are read, and Resistance returns them without clamping. A boss reuses the whole enemy read
 * and adds a second bolt.
 */
#include "data/records/EnemyData.h"

#include "engine/content/Fields.h"

namespace cinderline {
namespace {

// The value is read before it is tested. Both bounds are accepted: 0 and 1 pass, while 1.2 is
// reported under the field's own name.
void DescribeShare(Fields& fields, std::string_view name, float& share) {
    fields(name, share);
    if (share < 0 || share > 1)
        fields.Fail(name, "must lie between 0 and 1");
}

} // namespace

// The damage type wins over the weapon: an Ice hit from a HeavyGun returns iceResist, and
// heavyGunResist is neither added nor compared. Only a damage type without a case of its own
// reaches the weapon switch.
float EnemyData::Resistance(DamageType damage, WeaponType weapon) const {
    switch (damage) {
    case DamageType::Fire:
        return fireResist;
    case DamageType::Ice:
        return iceResist;
    case DamageType::Light:
        return lightResist;
    default:
        break;
    }
    switch (weapon) {
    case WeaponType::PhotonCannon:
        return photonCannonResist;
    case WeaponType::HeavyGun:
        return heavyGunResist;
    case WeaponType::RocketLauncher:
        return rocketLauncherResist;
    case WeaponType::ElectroGun:
        return electroGunResist;
    // A weapon without a case meets no resistance.
    default:
        return 0;
    }
}

void EnemyData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("prefab", prefab);
    fields("hitEffect", hitEffect);
    fields("breakEffect", breakEffect);
    fields("selfDamageEffect", selfDamageEffect);
    fields("splashFireEffect", splashFireEffect);
    fields("splashIceEffect", splashIceEffect);
    fields("splashLightEffect", splashLightEffect);
    fields("enemyType", enemyType);
    fields("maxArmor", maxArmor);
    fields("dps", dps);
    fields("aps", aps);
    fields("aRadius", aRadius);
    // A factor rather than a chance, yet held to the same range.
    DescribeShare(fields, "acceleration", acceleration);
    DescribeShare(fields, "attackLocoChance", attackLocoChance);
    DescribeShare(fields, "selfDamageChance", selfDamageChance);
    fields("distanceY", distanceY);
    fields("changeTargetTime", changeTargetTime);
    fields("reward", reward);
    fields("poolCount", poolCount);
    fields("bolt", bolt);
    DescribeShare(fields, "fireResist", fireResist);
    DescribeShare(fields, "iceResist", iceResist);
    DescribeShare(fields, "lightResist", lightResist);
    DescribeShare(fields, "photonCannonResist", photonCannonResist);
    DescribeShare(fields, "heavyGunResist", heavyGunResist);
    DescribeShare(fields, "rocketLauncherResist", rocketLauncherResist);
    DescribeShare(fields, "electroGunResist", electroGunResist);
}

void BossEnemyData::Describe(Fields& fields) {
    EnemyData::Describe(fields);
    fields("secondBolt", secondBolt);
}

} // namespace cinderline
