#pragma once

#include "engine/scene/Node.h"

namespace cinderline {

class Value;

/// A call that a state makes at one moment of its time.
class AnimationEvent {
public:
    /// Its node is looked up below `root`.
    AnimationEvent(const Value& source, Node& root);

    float Time() const { return _time; }
    /// "Emit", "Play" and "Stop" go to the node's particle system, all others to its AnimationListeners.
    void Raise() const;

private:
    bool IsForParticles() const { return _call == "Emit" || _call == "Play" || _call == "Stop"; }

    float _time = 0;
    Handle<Node> _node;
    std::string _call;
    int _value = 0;
};

} // namespace cinderline
