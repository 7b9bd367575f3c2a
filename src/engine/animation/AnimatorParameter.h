#pragma once

#include <span>
#include <string>

namespace cinderline {

class Value;

enum class ParameterKind { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Trigger;
    /// A bool is 0 or 1, and a trigger is 1 while the layers are looking at it.
    float Value = 0;
};

/// A parameter's place in its animator's list.
using ParameterId = std::size_t;
using AnimatorParameters = std::span<const AnimatorParameter>;

/// "trigger", "bool", "float" or "int".
void Read(const Value& value, ParameterKind& kind);
std::string_view NameOfKind(ParameterKind kind);

/// The parameter that a content file names at `where`; fails there unless it is declared.
ParameterId ResolveParameter(AnimatorParameters parameters, std::string_view name, const Value& where);

} // namespace cinderline
