#pragma once

#include "engine/animation/AnimatorParameter.h"

namespace cinderline {

/// A test of one parameter: "move", "!shooting", "map=2", "rotation>90" or "rotation<90".
class Condition {
public:
    Condition(const Value& source, AnimatorParameters parameters);

    bool Holds(AnimatorParameters parameters) const;

private:
    ParameterId _parameter = 0;
    /// '=', '<' or '>'.
    char _comparison = '=';
    float _operand = 0;
    bool _negated = false;
};

} // namespace cinderline
