/*
 * Lists the fields of the ability records for `Fields`. Each `Describe` calls its parent's first
 * and then adds its own, so a fireball passes through `ShopData`, `AbilityData` and
 * `AbilitySplashData` before its own fields. Values of type `PerLevel` go through `DescribeShown`,
 * the rest straight to `fields`.
 */
#include "data/records/AbilityData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void AbilityData::Describe(Fields& fields) {
    ShopData::Describe(fields);
    fields("back", back);
    fields("backIcon", backIcon);
    fields("type", type);
    fields("effect", effect);
    fields("coolDown", coolDown);
    fields("animationTime", animationTime);
}

void AbilitySplashData::Describe(Fields& fields) {
    AbilityData::Describe(fields);
    DescribeShown(fields, "splashRadius", splashRadius);
    fields("beforeSplashAnimationTime", beforeSplashAnimationTime);
}

// Leaving out the parent call would drop the radius and the shared button, effect and cooldown
// fields as well.
void AbilityFireBallData::Describe(Fields& fields) {
    AbilitySplashData::Describe(fields);
    DescribeShown(fields, "splashDamage", splashDamage);
    fields("burnPerSecondPercent", burnPerSecondPercent);
    fields("burnEffectTime", burnEffectTime);
}

void AbilityIceBallData::Describe(Fields& fields) {
    AbilitySplashData::Describe(fields);
    DescribeShown(fields, "splashFreezePercent", splashFreezePercent);
    fields("freezeEffectTime", freezeEffectTime);
}

// `splashDamage` is a member separate from the fireball's, though both use the same field name.
void AbilityLightningData::Describe(Fields& fields) {
    AbilitySplashData::Describe(fields);
    DescribeShown(fields, "splashDamage", splashDamage);
    fields("lightEffectTime", lightEffectTime);
}

void AbilityRepairData::Describe(Fields& fields) {
    AbilityData::Describe(fields);
    DescribeShown(fields, "repair", repair);
    fields("repairEffectTime", repairEffectTime);
}

void AbilityShieldData::Describe(Fields& fields) {
    AbilityData::Describe(fields);
    DescribeShown(fields, "shield", shield);
    fields("shieldEffectTime", shieldEffectTime);
}

} // namespace cinderline
