/*
 * Reads one timed event from content and, when raised, calls the particle system or the listeners
 * on its node. The constructor checks that the node has a receiver for the call, so a wrong setup
 * is reported at load and not in play.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/animation/AnimationListener.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace cinderline {

AnimationEvent::AnimationEvent(const Value& source, Node& root) {
    std::string path = ".";
    Fields fields(source);
    fields("At", _time);
    fields("Node", path);
    fields.Required("Call", _call);
    fields("Value", _value);
    fields.Finish();

    _node = &FindPiece(root, path, source);
    // Names are compared exactly, so "emit" is no particle call and needs a listener.
    if (IsForParticles() && !_node->Get<ParticleSystem>())
        fields.Fail("Call", "node \"" + _node->Name() + "\" has no ParticleSystem");
    if (!IsForParticles() && !_node->Get<AnimationListener>())
        fields.Fail("Call", "is not Emit, Play or Stop, and nothing on \"" + _node->Name() + "\" listens to events");
}

// Does nothing when the node is gone or inactive in the tree.
void AnimationEvent::Raise() const {
    if (!_node || !_node->IsActiveInTree())
        return;
    if (_call == "Emit") {
        // Only Emit uses the value; Play and Stop ignore it.
        _node->Require<ParticleSystem>().Emit(_value);
    } else if (_call == "Play") {
        _node->Require<ParticleSystem>().Play();
    } else if (_call == "Stop") {
        _node->Require<ParticleSystem>().Stop();
    } else {
        // By index, since a listener may change or destroy its node.
        for (std::size_t i = 0; _node && i < _node->Components().size(); ++i)
            if (auto* listener = dynamic_cast<AnimationListener*>(_node->Components()[i].get()))
                listener->OnAnimationEvent(_call, _value);
    }
}

} // namespace cinderline
