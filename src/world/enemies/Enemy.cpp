/*
 * Prepares an enemy for each life and finds the enemies near a point. Describe looks up the
 * colliders and Create notes the starting position. ReInit then clears what the last life left
 * behind and, through TakeStats, draws the traits of the new one. The chase and the damage code
 * work on the state set here.
 */
#include "world/enemies/Enemy.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "services/SoundManager.h"
#include "world/DamageSlot.h"
#include "world/TutorialGates.h"
#include "world/effects/Effect.h"
#include "world/weapons/Bolt.h"

namespace cinderline {
namespace {

/// Enemies on one side of the train spread over a few lanes.
constexpr int Lanes = 4;
constexpr float LaneWidth = 20;

} // namespace

CINDERLINE_COMPONENT(Enemy);

void Enemy::Describe(Fields& fields) {
    DestroyableObject::Describe(fields);
    fields.Required("AttackPoint", AttackPoint);
    fields("DamageSlot", DamageSlot);
    fields("MoveEmitter", MoveEmitter);
    fields("BreakEmitter", BreakEmitter);
    fields("ShootEmitter", ShootEmitter);

    // Both colliders are used later without a null check, so a template that lacks one has to fail
    // here.
    if (!(_collider = Visual->GetNode().Get<Collider>()))
        fields.Fail("Visual", "that node needs a collider");
    if (!(_attackCollider = CenterGroundPoint->Get<CircleCollider>()))
        fields.Fail("CenterGroundPoint", "that node needs a CircleCollider");
}

void Enemy::Create() {
    _defaultPosition = GetNode().Position();
    freeTimeout = 2;
}

void Enemy::ReInit(ItemPtr item, BaseObject* parent) {
    DestroyableObject::ReInit(item, parent);
    GetNode().SetPosition(_defaultPosition);
    // This must run while _bolt still holds the old bolt, as StopShooting stops that one too.
    StopShooting();
    // A bolt that has passed to another parent is left alone. The old bolt goes before TakeStats
    // takes a new one into the same field.
    if (const auto bolt = std::exchange(_bolt, nullptr); bolt && bolt->Parent() == this)
        bolt->FreeObject();
    if (const auto* data = ItemData<EnemyData>())
        TakeStats(*data);

    _train = nullptr;
    _target = nullptr;
    _xSpeed = 0;
    _directionY = 0;
    _attackTimeLeft = 0;
    ClearAilments();
    SoundManager::Instance().Stop(MoveEmitter);
    Visual->SetState(AnimatorBoolParam::Freeze, false);
    if (DamageSlot) {
        DamageSlot->ReInit(item, this);
        DamageSlot->DoClick = [this] { CriticalArmor(); };
    }
    for (Effect* effect : EffectPoint->GetAllInChildren<Effect>())
        effect->Hide();
}

void Enemy::TakeStats(const EnemyData& data) {
    Random& random = Provided<Random>();
    _data = &data;
    _level = GetItem()->Level;
    ResetArmor(data.maxArmor.At(_level));
    _canSelfDamage = !IsFirstTutorialBattle() && random.Unit() < data.selfDamageChance;
    // Below(4) gives 0 to 3, so a distanceY of 100 becomes 100, 120, 140 or 160.
    _distanceY = data.distanceY + LaneWidth * static_cast<float>(random.Below(Lanes));
    _bolt = Bolt::Take(data.bolt, *this, *AttackPoint);
    _attackCollider->Radius = static_cast<float>(data.aRadius);
}

float Enemy::DistanceTo(Vec2 point) const {
    return _collider->DistanceTo(point);
}

void DropBeaten(std::vector<Handle<Enemy>>& enemies) {
    // A handle may have lost its enemy, so that is tested before the enemy is asked.
    std::erase_if(enemies, [](const Handle<Enemy>& enemy) { return !enemy || !enemy->IsFighting(); });
}

std::vector<Enemy*> FindSubTargets(std::vector<Handle<Enemy>>& enemies, Vec2 point, int radius) {
    DropBeaten(enemies);
    std::vector<Enemy*> near;
    for (const auto& enemy : enemies)
        if (enemy->DistanceTo(point) < static_cast<float>(radius))
            near.push_back(enemy.Get());
    return near;
}

} // namespace cinderline
