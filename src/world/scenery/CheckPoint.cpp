/*
 * Reports the train's arrival at a place on the track by listening to the collider on the same
 * node.
 */
#include "world/scenery/CheckPoint.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"
#include "world/train/Train.h"

namespace cinderline {

CINDERLINE_COMPONENT(CheckPoint);

void CheckPoint::Describe(Fields& fields) {
    fields.Required("Type", _type);
    fields("Animator", Animator);
}

void CheckPoint::Create() {
    GetNode().Require<Collider>().Entered.Add(this, &CheckPoint::OnEntered);
}

void CheckPoint::OnEntered(Collider& other) {
    // Anything without a Train component is ignored, as is an entry while no handler is set.
    if (OnTrigger && other.GetNode().Get<Train>())
        OnTrigger(*this);
}

} // namespace cinderline
