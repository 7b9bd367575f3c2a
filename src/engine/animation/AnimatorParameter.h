#pragma once

#include <string>

namespace cinderline {

enum class ParameterKind { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Trigger;
};

/// A parameter's place in its animator's list.
using ParameterId = std::size_t;

} // namespace cinderline
