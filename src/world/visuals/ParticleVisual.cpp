/*
 * Shows a group of particle systems until they have run out. Create subscribes to the callbacks
 * below the node, and the last awaited stop hides the group.
 */
#include "world/visuals/ParticleVisual.h"

#include "engine/content/ComponentType.h"
#include "world/effects/EffectParts.h"

namespace cinderline {

CINDERLINE_COMPONENT(ParticleVisual);

void ParticleVisual::Create() {
    for (ParticleCallback* callback : GetNode().GetAllInChildren<ParticleCallback>()) {
        callback->ParticleSystemStopped.Add(this, &ParticleVisual::OnParticleSystemStopped);
        ++_callbacks;
    }
    ReInit();
}

void ParticleVisual::SetVisible(bool value) {
    GetNode().SetActive(value);
}

void ParticleVisual::ReInit() {
    BaseVisual::ReInit();
    _callbackCount = 0;
    SetVisible(false);
}

void ParticleVisual::OnParticleSystemStopped() {
    // With three callbacks, two stops only count; the third clears the count and hides the node.
    if (++_callbackCount < _callbacks)
        return;
    _callbackCount = 0;
    SetVisible(false);
}

} // namespace cinderline
