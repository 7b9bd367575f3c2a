#include "engine/physics/Body.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields("Drag", Drag);
}

void Body::Update() {
    // It goes as far as the dying velocity carries it meanwhile, so that it coasts equally far at any frame rate.
    const float seconds = DeltaTime();
    const float decay = std::exp(-Drag * seconds);
    GetNode().Translate(Velocity * (Drag > 0 ? (1 - decay) / Drag : seconds));
    Velocity *= decay;
}

} // namespace cinderline
