#pragma once

#include "world/visuals/BaseVisual.h"

namespace cinderline {

/// A group of particle systems. It hides itself when all those with a `ParticleCallback` have run out.
class ParticleVisual final : public BaseVisual {
public:
    void SetVisible(bool value) override;
    void ReInit() override;
    void Create() override;

private:
    void OnParticleSystemStopped();

    std::size_t _callbacks = 0;
    std::size_t _callbackCount = 0;
};

} // namespace cinderline
