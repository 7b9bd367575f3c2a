#pragma once

#include "data/records/WeaponData.h"
#include "world/BaseObject.h"
#include "world/weapons/MazzleBoneConfig.h"

namespace cinderline {

class Bolt;
class Enemy;
class SoundEmitter;

/// A gun that picks its own targets and deals its own damage, or a window that only carries passengers.
class Weapon final : public BaseObject {
public:
    Handle<SoundEmitter> ShootEmitter;
    std::vector<MazzleBoneConfig> MuzzleBones;
    std::vector<Handle<Node>> AttackPoints;
    float DefaultRotationAngle = 180;

    ObjectType Type() const override { return ObjectType::Weapon; }
    const std::string& Title() const { return _data->title; }
    int Level() const { return _level; }
    SlotType SType() const { return _data->stype; }
    WeaponType WType() const { return _data->wtype; }
    bool IsWindow() const { return WType() == WeaponType::Window; }
    int Dps() const { return IsWindow() ? 0 : _data->dps.At(_level); }
    float Dph() const { return static_cast<float>(Dps()) * AttackTime(); }
    int TargetsCount() const { return IsWindow() ? 0 : _data->targetsCount; }
    int Passengers() const { return IsWindow() ? _data->passengers.At(_level) : 0; }
    bool IsShooting() const;

    /// Lets it fire on that enemy, if it is of a type that this weapon attacks.
    void AddTarget(Enemy& enemy);

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void SetSelected(bool state) override;
    void BreakObject() override;
    void Describe(Fields& fields) override;
    void Update() override;

private:
    /// The fight with one of the targets that it can engage at once.
    struct Engagement {
        Handle<Enemy> Target;
        float TimeLeft = 0;
        bool IsShooting = false;
        /// One for each attack point.
        std::vector<Handle<Bolt>> Bolts;
    };

    float AttackTime() const { return 1.f / static_cast<float>(std::max(_data->aps, 1)); }
    bool Turns() const { return _data->visualRotating && !IsWindow() && !MuzzleBones.empty(); }
    bool CanHit(const Enemy& enemy) const;

    void ReturnToRest();
    void Fight(Engagement& engagement);
    Handle<Enemy> FindTarget();
    /// Turns every bone, and says whether all of them now point at the target.
    bool AimAt(const Enemy& target);
    void Hit(Enemy& target);
    void StartShooting(Engagement& engagement);
    void StopShooting(Engagement& engagement, bool force = false);

    float _idleRotInitTime = 1.5f;
    float _idleRotTime = 1;

    static inline const WeaponData NoData;
    const WeaponData* _data = &NoData;
    int _level = 0;
    std::vector<Engagement> _engagements;
    std::vector<Handle<Enemy>> _activeEnemies;
    bool _isBroken = false;
    float _idleTime = 0;
};

} // namespace cinderline
