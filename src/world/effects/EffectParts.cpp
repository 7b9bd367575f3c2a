/*
 * Four small components that tie effects to engine events: a mesh order set at creation, a
 * particle system's stop passed on, particles emitted by an animation event, and a node destroyed
 * after a delay. They share no state.
 */
#include "world/effects/EffectParts.h"

#include "engine/content/ComponentType.h"
#include "engine/core/EngineLog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace cinderline {

CINDERLINE_COMPONENT(EffectSorting);
CINDERLINE_COMPONENT(ParticleCallback);
CINDERLINE_COMPONENT(ParticleEventStarter);
CINDERLINE_COMPONENT(SelfDestruct);

void EffectSorting::Describe(Fields& fields) {
    fields("SortingOrder", _sortingOrder);
}

void EffectSorting::Create() {
    GetNode().Require<MeshRenderer>().Order = _sortingOrder;
}

void ParticleCallback::Create() {
    GetNode().Require<ParticleSystem>().Stopped.Add(this, [this] { ParticleSystemStopped(); });
}

void ParticleEventStarter::Describe(Fields& fields) {
    fields("ParticleSystem", _particleSystem);
}

void ParticleEventStarter::EmitParticle(int count) {
    // The field is optional, so a missing system is logged and the event dropped.
    if (_particleSystem)
        _particleSystem->Emit(count);
    else
        EngineLog::Info("Can't emit particle on the event");
}

void ParticleEventStarter::OnAnimationEvent(std::string_view call, int value) {
    // The event's value is the particle count; events with another name are ignored.
    if (call == "EmitParticle")
        EmitParticle(value);
}

void SelfDestruct::Describe(Fields& fields) {
    fields("selfdestruct_in", selfdestruct_in);
}

void SelfDestruct::Start() {
    // With the default of 4 the node goes four seconds after Start.
    if (selfdestruct_in != 0)
        CallAfter(selfdestruct_in, [this] { GetNode().Destroy(); });
}

} // namespace cinderline
