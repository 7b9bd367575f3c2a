/*
 * Applies hits and ailments to an enemy and plays out its end. Direct hits, burn ticks and the
 * weak spot's click all go through DoDamage, which takes off resistances before the base class
 * sees the value. Each ailment sets a field and starts a coroutine that counts down its time.
 * Clearing that field ends the coroutine at its next check, which is how BreakObject stops them
 * all.
 */
#include "world/enemies/Enemy.h"

#include "data/records/EffectData.h"
#include "services/SoundManager.h"
#include "world/DamageSlot.h"

namespace cinderline {
namespace {

constexpr float WeakSpotShowsBelowPercent = 50;
constexpr float WeakSpotHidesBelowPercent = 5;
constexpr float BurnInterval = 1;

float Resisted(float value, float resistance) {
    // Resistance is a share: 0.25 turns 80 into 60. A negative one counts as 0 and adds no damage.
    return value - value * std::max(resistance, 0.f);
}

} // namespace

void Enemy::DoDamage(DamageType dType, WeaponType wType, float val, bool needHitEffect, Node* point) {
    val = Resisted(val, _data->Resistance(dType, wType));
    if (OnDamage)
        OnDamage(val);
    DestroyableObject::DoDamage(dType, wType, val, needHitEffect, point);
}

void Enemy::SetArmor(float value) {
    // The base class goes first, since ArmorPercent is read below.
    DestroyableObject::SetArmor(value);
    if (!DamageSlot || !_canSelfDamage)
        return;
    // This is tested first because anything below 5 is also below 50. Clearing the flag keeps the
    // weak spot away for the rest of this life.
    if (ArmorPercent() < WeakSpotHidesBelowPercent) {
        DamageSlot->ReInit(nullptr, nullptr);
        _canSelfDamage = false;
    } else if (ArmorPercent() < WeakSpotShowsBelowPercent && DamageSlot->CanDamage()) {
        DamageSlot->ApplyEffect(_data->selfDamageEffect, nullptr, true);
    }
}

void Enemy::CriticalArmor() {
    if (OnCriticalDamage)
        OnCriticalDamage();
    DoDamage(DamageType::Base, WeaponType::None, static_cast<float>(MaxArmor()), false, nullptr);
}

void Enemy::DamageObject(bool needHitEffect, Node* point) {
    if (needHitEffect)
        ApplyEffect(DataIdOf(_data->hitEffect), point);
    Visual->SetState(AnimatorTriggerParam::Damage);
}

void Enemy::BreakObject() {
    ApplyEffect(DataIdOf(_data->breakEffect));
    SetMoveState(false);
    SoundManager::Instance().Play(BreakEmitter);
    ClearAilments();
    // Only an active enemy gets the timed ending with its OnBroken call; an inactive one is hidden
    // and freed at once.
    if (IsActive()) {
        StartRoutine(BreakCoroutine(BreakTime(_data->breakEffect)));
    } else {
        Visual->SetVisible(false);
        FreeObject();
    }
}

Routine Enemy::BreakCoroutine(float effectTime) {
    co_await Seconds{effectTime * WreckShownAt};
    if (OnBroken)
        OnBroken(*this);
    // The two waits add up to effectTime, so the enemy stays out of its pool until the whole
    // effect has played.
    co_await Seconds{effectTime * (1 - WreckShownAt)};
    FreeObject();
}

// Overlapping ailments of one kind share one value: the first to end clears it, and that ends the others.

void Enemy::ClearAilments() {
    _stun = false;
    _freeze = 0;
    _burn = 0;
}

void Enemy::BurnObject(const std::string& dataId, float time, int burnPercent) {
    // The coroutine reads _burn for its damage and as its sign to go on, so it is set before the
    // start.
    _burn = burnPercent;
    StartRoutine(BurnCoroutine(ApplyEffect(dataId, nullptr, time), time));
}

Routine Enemy::BurnCoroutine(ShownEffect effect, float time) {
    // The damage is fixed here: a full armor of 250 at 5 percent gives 12.5, cut to 12 a tick. A
    // later burn does not change it.
    const float tickDamage = std::trunc(static_cast<float>(MaxArmor()) * static_cast<float>(_burn) / 100);
    for (float untilTick = BurnInterval; _burn != 0 && time > 0;) {
        time -= DeltaTime();
        untilTick -= DeltaTime();
        // Only full intervals hurt, so a burn of 2.5 seconds ticks twice.
        if (untilTick <= 0) {
            untilTick = BurnInterval;
            DoDamage(DamageType::Fire, WeaponType::None, tickDamage, false, nullptr);
        }
        co_await NextFrame{};
    }
    _burn = 0;
    effect.Hide();
}

void Enemy::FreezeObject(const std::string& dataId, float time, int freezePercent) {
    Visual->SetState(AnimatorBoolParam::Freeze, true);
    // A freeze of 40 against a resistance of 0.25 leaves 30, and Slowed then takes 30 percent off
    // speed and hits. At full resistance it is 0 and the coroutine does not wait.
    _freeze = Resisted(static_cast<float>(freezePercent), _data->iceResist);
    StartRoutine(FreezeCoroutine(ApplyEffect(dataId, nullptr, time), time));
}

Routine Enemy::FreezeCoroutine(ShownEffect effect, float time) {
    for (; _freeze > 0 && time > 0; time -= DeltaTime())
        co_await NextFrame{};
    _freeze = 0;
    effect.Hide();
    Visual->SetState(AnimatorBoolParam::Freeze, false);
}

void Enemy::StunObject(const std::string& dataId, float time) {
    _stun = true;
    StartRoutine(StunCoroutine(ApplyEffect(dataId, nullptr, time), time));
}

Routine Enemy::StunCoroutine(ShownEffect effect, float time) {
    for (; _stun && time > 0; time -= DeltaTime())
        co_await NextFrame{};
    _stun = false;
    // Hiding does nothing if the effect has already gone back to its pool.
    effect.Hide();
}

} // namespace cinderline
