#pragma once

#include "engine/animation/AnimationListener.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace cinderline {

class ParticleSystem;

/// Gives the mesh beside it a sorting order.
class EffectSorting final : public Component {
public:
    void Describe(Fields& fields) override;
    void Create() override;

private:
    int _sortingOrder = 0;
};

/// Tells a `ParticleVisual` above it when the particle system beside it has run out.
class ParticleCallback final : public Component {
public:
    Event<> ParticleSystemStopped;

    void Create() override;
};

/// Lets the animation event "EmitParticle" emit from a particle system.
class ParticleEventStarter final : public Component, public AnimationListener {
public:
    void EmitParticle(int count);

    void Describe(Fields& fields) override;
    void OnAnimationEvent(std::string_view call, int value) override;

private:
    Handle<ParticleSystem> _particleSystem;
};

/// Destroys its node a while after it starts; never, with 0.
class SelfDestruct final : public Component {
public:
    float selfdestruct_in = 4;

    void Describe(Fields& fields) override;
    void Start() override;
};

} // namespace cinderline
