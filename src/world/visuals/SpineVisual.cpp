/*
 * Drives an animator from the game's state enumerations. Create stores the index of each animator
 * parameter under its name. A SetState call turns its enumerator into a name, looks that up
 * through Find and passes the value on if the animator has such a parameter of the right kind.
 */
#include "world/visuals/SpineVisual.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentType.h"

#include <array>

namespace cinderline {
namespace {

// In the order of their enumerations.
constexpr std::array TriggerNames{"idle", "move", "destroy", "damage"};
constexpr std::array BoolNames{"", "move", "destroy", "shooting", "holographic", "freez", "damage"};
constexpr std::array FloatNames{"rotation"};
constexpr std::array IntNames{"map"};

std::string_view NameIn(const auto& names, auto state) {
    // A state beyond the end of its table gives an empty name instead of a read past the array.
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : "";
}

} // namespace

CINDERLINE_COMPONENT(SpineVisual);

void SpineVisual::Create() {
    _animator = GetNode().Get<Animator>();
    if (_animator)
        for (ParameterId id = 0; const AnimatorParameter& parameter : _animator->Parameters())
            _animatorParamCache.emplace(parameter.Name, id++);
    ReInit();
}

void SpineVisual::ReInit() {
    BaseVisual::ReInit();
    SetVisible(true);
}

void SpineVisual::SetState(AnimatorTriggerParam state) {
    if (const auto id = Find(NameIn(TriggerNames, state), ParameterKind::Trigger))
        _animator->SetTrigger(*id);
}

void SpineVisual::SetState(AnimatorFloatParam state, float value) {
    if (const auto id = Find(NameIn(FloatNames, state), ParameterKind::Float))
        _animator->SetFloat(*id, value);
}

void SpineVisual::SetState(AnimatorIntParam state, int value) {
    if (const auto id = Find(NameIn(IntNames, state), ParameterKind::Int))
        _animator->SetInt(*id, value);
}

void SpineVisual::SetState(AnimatorBoolParam state, bool condition) {
    if (const auto id = Find(NameIn(BoolNames, state), ParameterKind::Bool))
        _animator->SetBool(*id, condition);
}

// The kind must match as well as the name, because "move", "destroy" and "damage" stand in both
// the trigger and the bool table. If the animator has "move" as a bool, the trigger of that name
// does nothing.
std::optional<ParameterId> SpineVisual::Find(std::string_view name, ParameterKind kind) const {
    const auto found = _animatorParamCache.find(name);
    // Without an animator the cache is empty, so the first test ends the search before _animator
    // is used.
    if (found == _animatorParamCache.end() || _animator->Parameters()[found->second].Kind != kind)
        return std::nullopt;
    return found->second;
}

} // namespace cinderline
