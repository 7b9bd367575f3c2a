#pragma once

#include "data/records/EnemyData.h"
#include "world/DestroyableObject.h"

namespace cinderline {

class Bolt;
class Carriage;
class CircleCollider;
class Collider;
class DamageSlot;
class SoundEmitter;
class Train;

/// A raider. Vehicles, fliers and bosses close in on a carriage and keep pace with it; blocks wait on the rails.
class Enemy final : public DestroyableObject {
public:
    /// Where its bolt starts.
    Handle<Node> AttackPoint;
    /// The weak spot, if it has one.
    Handle<cinderline::DamageSlot> DamageSlot;
    Handle<SoundEmitter> MoveEmitter;
    Handle<SoundEmitter> BreakEmitter;
    Handle<SoundEmitter> ShootEmitter;

    std::function<void(Enemy&)> OnBroken;
    std::function<void()> OnCriticalDamage;
    /// Called with each hit, after resistances.
    std::function<void(float)> OnDamage;

    ObjectType Type() const override { return ObjectType::Enemy; }
    const EnemyData& Data() const { return *_data; }
    EnemyType SubType() const { return _data->enemyType; }
    bool CanMove() const { return SubType() != EnemyType::Block; }
    /// Whether its weak spot may appear in this life.
    bool CanSelfDamage() const { return _canSelfDamage; }
    float Dph() const { return static_cast<float>(_data->dps.At(_level)) * AttackTime(); }
    int Reward() const { return _data->reward.At(_level); }
    Carriage* Target() const { return _target.Get(); }
    /// Neither broken nor back in its pool.
    bool IsFighting() const { return GetItem() && !IsBroken(); }
    /// Its target is within its reach and its shots are flying.
    bool IsShooting() const { return _isShooting; }
    /// From the closest point of its body.
    float DistanceTo(Vec2 point) const;

    Carriage& FindTarget(Train& train) const;
    /// With no train and no target, calls it off: it coasts to a stop.
    void SetTarget(Train* train, Carriage* target);
    void SetMapType(int map) { Visual->SetState(AnimatorIntParam::Map, map); }

    void CriticalArmor();
    /// Takes `burnPercent` of the full armor each second.
    void BurnObject(const std::string& dataId, float time, int burnPercent);
    /// Slows it and weakens its hits.
    void FreezeObject(const std::string& dataId, float time, int freezePercent);
    /// It keeps moving, but does not hit.
    void StunObject(const std::string& dataId, float time);

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void DoDamage(DamageType dType, WeaponType wType, float val, bool needHitEffect, Node* point) override;
    void DamageObject(bool needHitEffect, Node* point) override;
    void BreakObject() override;
    void Describe(Fields& fields) override;
    void Create() override;
    void Update() override;

private:
    float AttackTime() const { return 1.f / static_cast<float>(std::max(_data->aps, 1)); }
    float Slowed(float value) const { return value - value / 100 * _freeze; }
    void TakeStats(const EnemyData& data);

    // The chase and the attack: EnemyChase.cpp.
    void Coast();
    void Drive(Vec2 toGoal);
    void Attack();
    /// Counts down to the next change of target, and says whether that has just happened.
    bool TickTargetChange();
    void NextTarget();
    void UpdateDamagePoint();
    void SetMoveState(bool on);
    void StartShooting();
    void StopShooting();

    // What is done to it: EnemyDamage.cpp.
    void SetArmor(float value) override;
    void ClearAilments();
    Routine BreakCoroutine(float effectTime);
    Routine BurnCoroutine(ShownEffect effect, float time);
    Routine FreezeCoroutine(ShownEffect effect, float time);
    Routine StunCoroutine(ShownEffect effect, float time);

    static inline const EnemyData NoData;
    const EnemyData* _data = &NoData;
    int _level = 0;
    bool _canSelfDamage = false;
    Vec2 _defaultPosition{0};
    Handle<Collider> _collider;
    Handle<CircleCollider> _attackCollider;
    Handle<Bolt> _bolt;

    Handle<Train> _train;
    Handle<Carriage> _target;
    Handle<Node> _targetDamagePoint;
    float _speed = 0;
    float _xSpeed = 0;
    /// How far above or below its target it keeps.
    float _distanceY = 0;
    /// The way it still has to go to get there: -1, 1, or 0 once it has arrived.
    float _directionY = 0;
    float _attackTimeLeft = 0;
    float _nextTargetTimeLeft = 0;
    bool _isShooting = false;

    bool _stun = false;
    float _freeze = 0;
    int _burn = 0;
};

/// Forgets the enemies that no longer fight.
void DropBeaten(std::vector<Handle<Enemy>>& enemies);

/// Drops the beaten from `enemies`, and returns those of the rest that reach to within `radius` of the point.
std::vector<Enemy*> FindSubTargets(std::vector<Handle<Enemy>>& enemies, Vec2 point, int radius);

} // namespace cinderline
