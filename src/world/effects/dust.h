#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace cinderline {

class ParticleSystem;

/// A developer's effect: the space key runs a particle system through a series of emission masks.
class dust final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Routine Run();

    std::vector<Sprite> _masks;
    float _playTime = 1;
    Handle<ParticleSystem> _particleSystem;
    RoutineHandle _run;
};

} // namespace cinderline
