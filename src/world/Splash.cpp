/*
 * Turns the landing of an ability into damage and ailments on the enemies near that point.
 * ApplySplash has FindSubTargets build a separate list of targets before the first hit, so nothing
 * a hit does can disturb the list being walked. The type of the ability's record decides the hit:
 * fire and lightning deal damage and then add their ailment, while ice only freezes.
 */
#include "world/Splash.h"

#include "data/records/AbilityData.h"
#include "world/enemies/Enemy.h"

namespace cinderline {
namespace {

void Damage(Enemy& enemy, DamageType type, int amount) {
    enemy.DoDamage(type, WeaponType::None, static_cast<float>(amount), /*needHitEffect=*/false, nullptr);
}

void Hit(Enemy& enemy, const Item& ability) {
    const EnemyData& target = enemy.Data();
    const int level = ability.Level;
    if (const auto* fire = ability.DataAs<AbilityFireBallData>()) {
        Damage(enemy, DamageType::Fire, fire->splashDamage.AtOrFirst(level));
        enemy.BurnObject(DataIdOf(target.splashFireEffect), fire->burnEffectTime, fire->burnPerSecondPercent);
    } else if (const auto* light = ability.DataAs<AbilityLightningData>()) {
        Damage(enemy, DamageType::Light, light->splashDamage.AtOrFirst(level));
        enemy.StunObject(DataIdOf(target.splashLightEffect), light->lightEffectTime);
    } else if (const auto* ice = ability.DataAs<AbilityIceBallData>()) {
        enemy.FreezeObject(DataIdOf(target.splashIceEffect), ice->freezeEffectTime,
                           ice->splashFreezePercent.AtOrFirst(level));
    }
}

} // namespace

int SplashRadius(const Item& ability) {
    const auto* splash = ability.DataAs<AbilitySplashData>();
    return splash ? splash->splashRadius.AtOrFirst(ability.Level) : 0;
}

void ApplySplash(const Item& ability, Vec2 point, std::vector<Handle<Enemy>>& enemies) {
    // Without a splash the radius is 0, and as FindSubTargets wants a distance strictly below it,
    // nobody is hit.
    for (Enemy* enemy : FindSubTargets(enemies, point, SplashRadius(ability)))
        Hit(*enemy, ability);
}

} // namespace cinderline
