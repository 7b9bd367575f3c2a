/*
 * Drives the animation layers of a node. Animate lets the layers decide on their states, advances
 * them, shows the pose and raises the events that fell due. Triggers are only queued when set and
 * take effect in the next Animate.
 */
#include "engine/animation/Animator.h"

#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields("RealTime", RealTime);
    // Parameters must be read before the layers, which are built from them.
    if (const auto parameters = fields.Take("Parameters"))
        for (const auto& [name, kind] : parameters->Members())
            Read(kind, _parameters.emplace_back(AnimatorParameter{name}).Kind);
    if (const auto layers = fields.Take("Layers"))
        for (const Value& layer : layers->Items())
            _layers.emplace_back(layer, _parameters, GetNode(), _rig);
}

void Animator::Activated() {
    for (AnimatorLayer& layer : _layers)
        layer.Reset();
    ShowPose();
}

void Animator::Deactivated() {
    // Waiting triggers are dropped, so they do not fire after a later activation.
    _triggers.clear();
}

void Animator::Animate() {
    if (_triggers.empty())
        Decide();
    // Triggers take turns: each is raised to 1, decided on and lowered before the next, so two
    // queued triggers give two rounds of decisions.
    for (const ParameterId trigger : _triggers) {
        Set(trigger, 1);
        Decide();
        Set(trigger, 0);
    }
    // Cleared before events are raised, so a trigger set by a listener stays queued for the next
    // Animate.
    _triggers.clear();

    _due.clear();
    for (AnimatorLayer& layer : _layers)
        layer.Advance(RealTime ? UnscaledDeltaTime() : DeltaTime(), _due);
    ShowPose();
    for (const AnimationEvent* event : _due)
        event->Raise();
}

void Animator::Decide() {
    for (AnimatorLayer& layer : _layers)
        layer.Decide(_parameters, _changes);
}

void Animator::Set(ParameterId id, float value) {
    float& held = _parameters.at(id).Value;
    // Writing the value already held does not count as a change.
    if (held != value)
        ++_changes;
    held = value;
}

void Animator::ShowPose() {
    for (const AnimatorLayer& layer : _layers)
        layer.Apply(_parameters, _rig);
    _rig.Show();
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::find(_parameters, name, &AnimatorParameter::Name) != _parameters.end();
}

std::optional<ParameterId> Animator::FindParameter(std::string_view name, ParameterKind kind) const {
    const auto found = std::ranges::find(_parameters, name, &AnimatorParameter::Name);
    // A name held by a parameter of another kind counts as not found.
    if (found == _parameters.end() || found->Kind != kind)
        return std::nullopt;
    return ParameterId(found - _parameters.begin());
}

ParameterId Animator::Require(std::string_view name, ParameterKind kind) const {
    if (const auto id = FindParameter(name, kind))
        return *id;
    throw std::invalid_argument(
        fmt::format("the animator of \"{}\" has no {} \"{}\"", GetNode().Name(), NameOfKind(kind), name));
}

void Animator::SetTrigger(ParameterId id) {
    if (id >= _parameters.size())
        throw std::out_of_range("no such animator parameter");
    // A trigger is queued once, at its latest place: 2, 5 and then 2 again leaves 5, 2.
    std::erase(_triggers, id);
    _triggers.push_back(id);
}

bool Animator::GetBool(std::string_view name) const {
    return _parameters[Require(name, ParameterKind::Bool)].Value != 0;
}

float Animator::GetFloat(std::string_view name) const {
    return _parameters[Require(name, ParameterKind::Float)].Value;
}

int Animator::GetInt(std::string_view name) const {
    // Values are held as floats, and the cast drops any fraction.
    return int(_parameters[Require(name, ParameterKind::Int)].Value);
}

} // namespace cinderline
