#include "engine/physics/Body.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields("Drag", Drag);
}

void Body::Update() {
    GetNode().Translate(Velocity * DeltaTime());
    Velocity *= std::exp(-Drag * DeltaTime());
}

} // namespace cinderline
