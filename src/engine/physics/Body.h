#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace cinderline {

/// Carries its node along at a velocity. It has unit mass, feels no gravity and collides with nothing.
class Body final : public Component {
public:
    Vec2 Velocity{0};
    /// How fast the velocity dies away, per second.
    float Drag = 0;

    void AddImpulse(Vec2 impulse) { Velocity += impulse; }

    void Describe(Fields& fields) override;
    /// Moves every frame, not every fixed step, so that it is smooth at any frame rate.
    void Update() override;
};

} // namespace cinderline
