#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <string_view>

namespace cinderline {

/// Poses the nodes below it from key-framed states, which its parameters choose between.
/// Every activation puts each layer back in its first state; bools, floats and ints keep their values.
class Animator : public Component {
public:
    /// Runs on whatever the time scale.
    bool RealTime = false;

    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;
    void Animate() override;

    /// A parameter's id is its index here.
    std::span<const AnimatorParameter> Parameters() const { return _parameters; }
    bool HasParameter(std::string_view name) const;
    std::optional<ParameterId> FindParameter(std::string_view name, ParameterKind kind) const;

    /// Offered to every layer at the next animation step, in the order set, and then forgotten.
    void SetTrigger(ParameterId id);
    void SetBool(ParameterId id, bool value) { Set(id, value ? 1 : 0); }
    void SetFloat(ParameterId id, float value) { Set(id, value); }
    void SetInt(ParameterId id, int value) { Set(id, float(value)); }

    /// By name; these throw unless there is such a parameter of that kind.
    void SetTrigger(std::string_view name) { SetTrigger(Require(name, ParameterKind::Trigger)); }
    void SetBool(std::string_view name, bool value) { SetBool(Require(name, ParameterKind::Bool), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Require(name, ParameterKind::Float), value); }
    void SetInt(std::string_view name, int value) { SetInt(Require(name, ParameterKind::Int), value); }
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;

    const std::string& StateName(std::size_t layer = 0) const { return _layers.at(layer).StateName(); }

private:
    ParameterId Require(std::string_view name, ParameterKind kind) const;
    void Set(ParameterId id, float value);
    void Decide();
    void ShowPose();

    std::vector<AnimatorParameter> _parameters;
    std::vector<ParameterId> _triggers;
    std::vector<AnimatorLayer> _layers;
    Rig _rig;
    std::vector<const AnimationEvent*> _due;
    /// How often a parameter took a new value.
    std::uint64_t _changes = 0;
};

} // namespace cinderline
