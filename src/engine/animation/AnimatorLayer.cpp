/*
 * Builds one layer from its content object and runs it as a state machine. Reading turns the names
 * of states and parameters into indices, so nothing is looked up by name while the layer runs.
 * Decide picks the state, Advance moves its clock and collects the events passed, and Apply adds
 * the shown state's tracks to the rig's next pose. The running state and the shown state are kept
 * apart, since a state with Hold runs on while an earlier pose stays up.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

// Below any event time that ReadState accepts, so an event at 0 still counts as not yet raised in
// a state just entered.
constexpr float BeforeTheStart = -1;

/// A list's items, a single value as a list of one, or nothing.
std::vector<Value> ItemsOf(const std::optional<Value>& value) {
    if (!value)
        return {};
    return value->IsList() ? value->Items() : std::vector{*value};
}

std::optional<ParameterId> TakeParameter(Fields& fields, std::string_view field, AnimatorParameters parameters) {
    const auto name = fields.Take(field);
    return name ? std::optional(ResolveParameter(parameters, name->AsText(), *name)) : std::nullopt;
}

} // namespace

AnimatorLayer::AnimatorLayer(const Value& source, AnimatorParameters parameters, Node& root, Rig& rig) {
    Fields fields(source);
    const auto states = fields.Take("States");
    const auto transitions = fields.Take("Transitions");
    _select = TakeParameter(fields, "Select", parameters);
    fields.Finish();
    if (!states || states->Members().empty())
        fields.Fail("States", "needs at least one state");

    const auto members = states->Members();
    // All names go in before any state is read, so that Next can name a state that comes later.
    for (const auto& member : members)
        _states.push_back({.Name = member.first});
    for (StateId id = 0; id < _states.size(); ++id)
        ReadState(members[id].second, _states[id], parameters, root, rig);
    for (const Value& transition : ItemsOf(transitions))
        _transitions.push_back(ReadTransition(transition, parameters));
    Reset();
}

void AnimatorLayer::ReadState(const Value& source, State& state, AnimatorParameters parameters, Node& root,
                              Rig& rig) const {
    Fields fields(source);
    fields("Length", state.Length);
    fields("Loop", state.Loop);
    fields("Hold", state.Hold);
    fields("Range", state.Range);
    state.By = TakeParameter(fields, "By", parameters);
    // Advance takes a Length off the remaining seconds on each pass, so a looping state of length
    // 0 would keep it going forever.
    if (state.Length <= 0)
        fields.Fail("Length", "must be above 0");
    // Apply divides by the difference of the ends. They may run downwards, which plays the clip
    // backwards as the parameter grows.
    if (state.Range.x == state.Range.y)
        fields.Fail("Range", "needs two different ends");
    if (const auto next = fields.Take("Next"))
        state.Next = ResolveState(*next);
    if (const auto tracks = fields.Take("Tracks"))
        for (const auto& [name, keys] : tracks->Members())
            state.Tracks.emplace_back(name, keys, state.Length, root, rig);
    for (const Value& event : ItemsOf(fields.Take("Events")))
        if (const float time = state.Events.emplace_back(event, root).Time(); time < 0 || time > state.Length)
            event.Fail("\"At\" must be from 0 to the state's Length");
    fields.Finish();
}

AnimatorLayer::Transition AnimatorLayer::ReadTransition(const Value& source, AnimatorParameters parameters) const {
    Fields fields(source);
    Transition transition;
    for (const Value& name : ItemsOf(fields.Take("From")))
        transition.From.push_back(ResolveState(name));
    for (const Value& condition : ItemsOf(fields.Take("When")))
        transition.When.emplace_back(condition, parameters);
    const auto to = fields.Take("To");
    fields.Finish();
    // Without a condition a transition would hold at every look, as a test of all of none is true.
    if (!to || transition.When.empty())
        fields.Fail(to ? "When" : "To", "is missing");
    transition.To = ResolveState(*to);
    return transition;
}

AnimatorLayer::StateId AnimatorLayer::ResolveState(const Value& name) const {
    std::vector<std::string_view> names;
    for (const State& state : _states) {
        if (state.Name == name.AsText())
            return names.size();
        names.push_back(state.Name);
    }
    name.Fail(fmt::format("\"{}\" is not one of the layer's states: {}", name.AsText(), fmt::join(names, ", ")));
}

void AnimatorLayer::Reset() {
    // Set before Enter, which leaves the shown pose alone when the first state has Hold.
    _shown = 0;
    _shownTime = 0;
    Enter(0);
}

void AnimatorLayer::Enter(StateId state) {
    _current = state;
    _time = 0;
    _raisedUntil = BeforeTheStart;
    if (!_states[state].Hold) {
        _shown = state;
        _shownTime = 0;
    }
}

void AnimatorLayer::Decide(AnimatorParameters parameters, std::uint64_t changes) {
    if (_settled.In == _current && _settled.Changes == changes)
        return;
    const bool entered = Choose(parameters);
    // After entering a state nothing is settled, so the next call looks again even if no parameter
    // changed.
    _settled = {entered ? std::nullopt : std::optional(_current), changes};
}

bool AnimatorLayer::Choose(AnimatorParameters parameters) {
    bool entered = false;
    if (_select) {
        const float number = parameters[*_select].Value;
        // Fractions are cut off and numbers out of range pick the first state: with 3 states, 2.7
        // gives 2, while 3 and -1 give 0.
        const StateId chosen = number >= 0 && number < float(_states.size()) ? StateId(number) : 0;
        if (chosen != _current) {
            Enter(chosen);
            entered = true;
        }
    }
    const auto taken = std::ranges::find_if(_transitions, [&](const Transition& transition) {
        return (transition.From.empty() || std::ranges::count(transition.From, _current) > 0) &&
               std::ranges::all_of(transition.When, [&](const Condition& when) { return when.Holds(parameters); });
    });
    // A transition from any state that leads here still outranks the later ones, or two of them would take turns.
    if (taken != _transitions.end() && (taken->To != _current || !taken->From.empty())) {
        Enter(taken->To);
        entered = true;
    }
    return entered;
}

void AnimatorLayer::Advance(float seconds, std::vector<const AnimationEvent*>& due) {
    while (true) {
        const State& state = _states[_current];
        // With Length 1, a time of 0.9 and 0.3 seconds to go, the time stops at 1, events up to 1
        // are listed, and the next pass spends the remaining 0.2 in the state entered.
        const float overrun = _time + seconds - state.Length;
        _time = std::min(_time + seconds, state.Length);
        if (_shown == _current)
            _shownTime = _time;
        for (const AnimationEvent& event : state.Events)
            if (_raisedUntil < event.Time() && event.Time() <= _time)
                due.push_back(&event);
        _raisedUntil = _time;

        if (overrun < 0 || !(state.Loop || state.Next))
            return;
        Enter(state.Next.value_or(_current));
        seconds = overrun;
    }
}

void AnimatorLayer::Apply(AnimatorParameters parameters, Rig& rig) const {
    const State& state = _states[_shown];
    float time = _shownTime;
    // With Length 2 and a Range from 10 to 20, a value of 15 gives time 1. Values beyond the ends
    // give times outside the clip, which Track::At takes too, holding its value before the first
    // key and after the last.
    if (state.By)
        time = state.Length * (parameters[*state.By].Value - state.Range.x) / (state.Range.y - state.Range.x);
    for (const Track& track : state.Tracks)
        track.Apply(time, rig);
}

} // namespace cinderline
