#pragma once

#include "world/weapons/Bolt.h"

namespace cinderline {

class Body;
class ParticleSystem;

/// A rocket that chases an unseen pointer gliding towards the target, which gives its flight a curve.
class BoltRocket final : public Bolt {
public:
    /// A rocket already in flight turns to the new target.
    void StartShooting(Node& target) override;
    /// It flies on for a moment, in case its weapon finds another target.
    void StopShooting() override { _isAiming = true; }

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void Describe(Fields& fields) override;
    void Create() override;

private:
    int SortingLead() const override { return 10000; }
    void SetBaseProps() override;
    Routine Shooting() override;
    void Steer();
    void BurnOut();

    Handle<Node> _pointer;
    Handle<Node> _rocket;
    Handle<Body> _body;
    Handle<ParticleSystem> _effect;
    float _pointerSpeed = 0;
    /// The least and the most that the pointer starts ahead of the muzzle.
    Vec2 _pointerXOffset{0};
    float _rocketSpeed = 0;
    float retargetingTime = 0;
    bool _isAiming = false;
};

} // namespace cinderline
