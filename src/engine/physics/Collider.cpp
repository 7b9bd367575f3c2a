/*
 * Keeps each collider listed in the scene's Physics from activation to deactivation and works out
 * its world shape from the node's transform whenever asked.
 */
#include "engine/physics/Collider.h"

#include "engine/content/ComponentType.h"
#include "engine/physics/Physics.h"

namespace cinderline {

CINDERLINE_COMPONENT(BoxCollider);
CINDERLINE_COMPONENT(CircleCollider);

void Collider::Describe(Fields& fields) {
    fields("Offset", Offset);
    fields("Layer", Layer);
    fields("IsTrigger", IsTrigger);
}

void Collider::Activated() {
    GetScene().System<Physics>().Add(*this);
}

void Collider::Deactivated() {
    GetScene().System<Physics>().Remove(*this);
}

Shape BoxCollider::WorldShape() const {
    // The corners are turned first and then boxed: a 2 by 2 box on a node turned by 45 degrees
    // covers about 2.83 by 2.83.
    const Rect box = GetNode().ToWorld().Bounds(Rect::Around(Offset, Size));
    return {box.Center(), box.Size() / 2.f, 0};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("Size", Size);
}

Shape CircleCollider::WorldShape() const {
    const Affine& toWorld = GetNode().ToWorld();
    // The node's x axis alone scales the radius: radius 5 under a scale of 2 gives 10.
    return {toWorld.Point(Offset), Vec2{0}, Radius * glm::length(toWorld.X)};
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("Radius", Radius);
}

} // namespace cinderline
