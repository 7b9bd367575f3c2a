/*
 * Runs the fights of a gun. ReInit makes one engagement for each target it may fight at once and
 * equips it with bolts; AddTarget fills the list of enemies they share. In every frame Update lets
 * each engagement find a target, aim, deal damage on its own timer and start its bolts, which are
 * only the visible side of the shot. The engagements share one idle time, and when it has run long
 * enough the bones turn back to rest.
 */
#include "world/weapons/Weapon.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"
#include "world/enemies/Enemy.h"
#include "world/weapons/Bolt.h"

namespace cinderline {
namespace {

/// The cosine of the widest angle by which a barrel may miss its target and still fire.
constexpr float Aligned = 0.98f;

} // namespace

CINDERLINE_COMPONENT(Weapon);

void Weapon::Describe(Fields& fields) {
    BaseObject::Describe(fields);
    fields("ShootEmitter", ShootEmitter);
    fields("MuzzleBones", MuzzleBones);
    fields("AttackPoints", AttackPoints);
    fields("DefaultRotationAngle", DefaultRotationAngle);
    fields("IdleRotInitTime", _idleRotInitTime);
    fields("IdleRotTime", _idleRotTime);
}

void Weapon::ReInit(ItemPtr item, BaseObject* parent) {
    BaseObject::ReInit(std::move(item), parent);
    for (Engagement& engagement : _engagements) {
        // Forced, so that bolts of an engagement that is not firing are told to stop as well.
        StopShooting(engagement, true);
        // A bolt that has another parent by now is left alone, as freeing it would take it from
        // its new owner.
        for (const auto& bolt : engagement.Bolts)
            if (bolt->Parent() == this)
                bolt->FreeObject();
    }
    _engagements.clear();
    _activeEnemies.clear();
    _isBroken = false;
    _idleTime = 0;

    if (const auto* data = ItemData<WeaponData>()) {
        _data = data;
        _level = GetItem()->Level;
        // A window has no targets, hence no engagements, and never fires. The lower bound matters
        // because a negative count would become a huge size.
        _engagements.resize(std::max(TargetsCount(), 0));
        // Take can return null, so an engagement may have fewer bolts than there are attack
        // points; its damage does not depend on them.
        for (Engagement& engagement : _engagements)
            for (const auto& point : AttackPoints)
                if (Bolt* bolt = Bolt::Take(data->bolt, *this, *point))
                    engagement.Bolts.emplace_back(bolt);
    }

    Visual->SetVisible(true);
    if (Turns()) {
        Visual->SetState(AnimatorFloatParam::Rotation, DefaultRotationAngle);
        for (MazzleBoneConfig& bone : MuzzleBones)
            bone.SetForwardAxisOnDefaultAngle();
    }
}

void Weapon::SetSelected(bool state) {
    BaseObject::SetSelected(state);
    Visual->SetSelected(state);
}

void Weapon::BreakObject() {
    Visual->SetVisible(false);
    for (Engagement& engagement : _engagements) {
        engagement.Target = nullptr;
        StopShooting(engagement);
    }
    // Keeps Update from finding new targets until the next ReInit.
    _isBroken = true;
}

void Weapon::AddTarget(Enemy& enemy) {
    if (std::ranges::find(_data->enemyTypes, enemy.SubType()) != _data->enemyTypes.end())
        _activeEnemies.emplace_back(&enemy);
}

bool Weapon::IsShooting() const {
    return std::ranges::any_of(_engagements, &Engagement::IsShooting);
}

void Weapon::Update() {
    if (_isBroken)
        return;
    if (_idleTime > _idleRotInitTime && !IsShooting() && Turns())
        ReturnToRest();
    for (Engagement& engagement : _engagements)
        Fight(engagement);
    _idleTime = IsShooting() ? 0 : _idleTime + DeltaTime();
}

void Weapon::ReturnToRest() {
    // With the default times of 1.5 and 1, an idle time of 2 gives a progress of 0.5. Past 2.5 the
    // bones have been set to the default direction, and the idle time starts again from zero.
    const float progress = (_idleTime - _idleRotInitTime) / _idleRotTime;
    for (MazzleBoneConfig& bone : MuzzleBones) {
        const float angle = bone.AngleBetweenRightAxis();
        Visual->SetState(AnimatorFloatParam::Rotation, angle);
        bone.RotateRightAxisByDeltaTimeOnDefaultDir(angle, progress);
    }
    if (progress > 1)
        _idleTime = 0;
}

void Weapon::Fight(Engagement& engagement) {
    if (!engagement.Target || !CanHit(*engagement.Target)) {
        // A lost target is not replaced in the same frame.
        engagement.Target = engagement.Target ? nullptr : FindTarget();
        // Also runs in the frame in which a target is found, so aiming begins one frame later. For
        // an engagement that is not firing it returns at once.
        StopShooting(engagement);
        return;
    }
    if (Turns() && !AimAt(*engagement.Target)) {
        // Turning towards a target counts as activity; otherwise ReturnToRest could pull the bones
        // back meanwhile. TimeLeft stands still until the barrels are aligned.
        _idleTime = 0;
        return;
    }
    engagement.TimeLeft -= DeltaTime();
    // TimeLeft starts at 0, so the first hit falls as soon as the gun is aligned. With an `aps` of
    // 4 the next follows after 0.25 seconds, and at 100 `Dps` each hit deals 25.
    if (engagement.TimeLeft < 0) {
        Hit(*engagement.Target);
        engagement.TimeLeft = AttackTime();
    }
    StartShooting(engagement);
}

bool Weapon::CanHit(const Enemy& enemy) const {
    return enemy.IsFighting() && enemy.DistanceTo(GetNode().Position()) < static_cast<float>(_data->aRadius);
}

// Takes the first match in list order, not the nearest. An enemy held by another engagement is
// passed over, so with two engagements and one enemy in range the second stays without a target.
Handle<Enemy> Weapon::FindTarget() {
    DropBeaten(_activeEnemies);
    for (const auto& enemy : _activeEnemies)
        if (CanHit(*enemy) && std::ranges::find(_engagements, enemy, &Engagement::Target) == _engagements.end())
            return enemy;
    return nullptr;
}

bool Weapon::AimAt(const Enemy& target) {
    bool aligned = true;
    for (MazzleBoneConfig& bone : MuzzleBones) {
        const Vec2 dir = target.EffectPoint->Position() - bone.Bone().Position();
        const float angle = MazzleBoneConfig::AngleFromLeft(dir);
        Visual->SetState(AnimatorFloatParam::Rotation, angle);
        bone.RotateRightAxisBySpeedOnDir(dir, angle);
        // Tested after the turn, so a bone that misses does not keep the later ones from turning.
        // The limit of 0.98 allows about 11 degrees.
        aligned = aligned && glm::dot(bone.Bone().Right(), Normalized(dir)) >= Aligned;
    }
    return aligned;
}

void Weapon::Hit(Enemy& target) {
    const auto damage = [this](Enemy& enemy) { enemy.DoDamage(DamageType::Base, WType(), Dph(), true, nullptr); };
    damage(target);
    // The target stands in its own splash, and so takes the hit twice.
    if (_data->sRadius > 0)
        for (Enemy* enemy : FindSubTargets(_activeEnemies, target.CenterGroundPoint->Position(), _data->sRadius))
            damage(*enemy);
}

void Weapon::StartShooting(Engagement& engagement) {
    if (engagement.IsShooting)
        return;
    // Must be asked before the flag below is set: the sound starts with the first engagement that
    // fires, and further ones do not restart it.
    if (!IsShooting())
        SoundManager::Instance().Play(ShootEmitter);
    engagement.IsShooting = true;
    Visual->SetState(AnimatorBoolParam::Shooting, true);
    for (const auto& bolt : engagement.Bolts)
        bolt->StartShooting(*engagement.Target->EffectPoint);
}

void Weapon::StopShooting(Engagement& engagement, bool force) {
    // The flag is cleared before IsShooting is asked, or this engagement would count itself and
    // the sound and animation would never end.
    if (!std::exchange(engagement.IsShooting, false) && !force)
        return;
    if (!IsShooting()) {
        Visual->SetState(AnimatorBoolParam::Shooting, false);
        SoundManager::Instance().Stop(ShootEmitter);
    }
    for (const auto& bolt : engagement.Bolts)
        bolt->StopShooting();
}

} // namespace cinderline
