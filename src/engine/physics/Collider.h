#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace cinderline {

enum class PhysicsLayer { Default, Touch };
CINDERLINE_ENUM_NAMES(PhysicsLayer, Default, Touch)

/// An area that travels with its node. Nothing bounces off it: it answers queries and enters triggers.
class Collider : public Component {
public:
    Vec2 Offset{0};
    PhysicsLayer Layer = PhysicsLayer::Default;
    bool IsTrigger = false;
    /// Raised on a trigger with each solid collider that comes in, also one that passes through within a step.
    Event<Collider&> Entered;

    virtual Shape WorldShape() const = 0;
    /// The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }
    float DistanceTo(Vec2 point) const { return glm::distance(point, ClosestPoint(point)); }

    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;
};

/// Stays upright: on a turned node it covers the turned box.
class BoxCollider final : public Collider {
public:
    Vec2 Size{0};

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

class CircleCollider final : public Collider {
public:
    float Radius = 0;

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

} // namespace cinderline
