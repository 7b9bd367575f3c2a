#pragma once

#include "data/records/EffectData.h"
#include "data/records/ShopData.h"

namespace cinderline {

/// The base of the five ability kinds; a loaded record is always of the kind that its `type` names.
/// All times are in seconds.
struct AbilityData : ShopData {
    /// The face of the ability's button, and the icon on top of it.
    Sprite back;
    Sprite backIcon;
    AbilityType type = AbilityType::Fireball;
    const EffectData* effect = nullptr;
    float coolDown = 0;
    float animationTime = 0;

    void Describe(Fields& fields) override;
};

/// What the three abilities that are dropped on the field have in common.
struct AbilitySplashData : AbilityData {
    PerLevel splashRadius;
    float beforeSplashAnimationTime = 0;

    void Describe(Fields& fields) override;
};

struct AbilityFireBallData : AbilitySplashData {
    PerLevel splashDamage;
    /// Of the target's full armor.
    int burnPerSecondPercent = 0;
    float burnEffectTime = 0;

    void Describe(Fields& fields) override;
};

struct AbilityIceBallData : AbilitySplashData {
    PerLevel splashFreezePercent;
    float freezeEffectTime = 0;

    void Describe(Fields& fields) override;
};

struct AbilityLightningData : AbilitySplashData {
    PerLevel splashDamage;
    /// How long the target is stunned.
    float lightEffectTime = 0;

    void Describe(Fields& fields) override;
};

struct AbilityRepairData : AbilityData {
    PerLevel repair;
    float repairEffectTime = 0;

    void Describe(Fields& fields) override;
};

struct AbilityShieldData : AbilityData {
    PerLevel shield;
    float shieldEffectTime = 0;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
