#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Condition.h"
#include "engine/animation/Track.h"

#include <cstdint>

namespace cinderline {

/// One state machine of an animator: its states, the ways between them, and where it stands.
class AnimatorLayer {
public:
    AnimatorLayer(const Value& source, AnimatorParameters parameters, Node& root, Rig& rig);

    const std::string& StateName() const { return _states[_current].Name; }

    void Reset();
    /// Takes the first transition whose conditions hold. `changes` counts the changes to the parameters: the same
    /// parameters in the state where they led nowhere before lead nowhere again, and are not looked at.
    void Decide(AnimatorParameters parameters, std::uint64_t changes);
    /// Moves on in time and lists the events passed.
    void Advance(float seconds, std::vector<const AnimationEvent*>& due);
    void Apply(AnimatorParameters parameters, Rig& rig) const;

private:
    using StateId = std::size_t;

    struct State {
        std::string Name;
        float Length = 1;
        bool Loop = false;
        /// Keeps showing the pose that the layer had on entering it.
        bool Hold = false;
        std::optional<StateId> Next;
        /// A parameter that stands in for the time, running through the clip as it runs through `Range`.
        std::optional<ParameterId> By;
        Vec2 Range{0, 1};
        std::vector<Track> Tracks;
        std::vector<AnimationEvent> Events;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<StateId> From;
        StateId To = 0;
        std::vector<Condition> When;
    };

    void ReadState(const Value& source, State& state, AnimatorParameters parameters, Node& root, Rig& rig) const;
    Transition ReadTransition(const Value& source, AnimatorParameters parameters) const;
    StateId ResolveState(const Value& name) const;
    void Enter(StateId state);
    /// Whether it entered a state.
    bool Choose(AnimatorParameters parameters);

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    /// A parameter that picks the state by its number.
    std::optional<ParameterId> _select;

    StateId _current = 0;
    /// Whose pose is shown: the current state, unless that holds an earlier one.
    StateId _shown = 0;
    float _time = 0;
    float _shownTime = 0;
    /// Events up to this time have been raised.
    float _raisedUntil = 0;
    /// Where the last decision entered no state, and at which count of the parameters' changes.
    struct Settled {
        std::optional<StateId> In;
        std::uint64_t Changes = 0;
    } _settled;
};

} // namespace cinderline
