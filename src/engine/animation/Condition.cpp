/*
 * Parses a condition's text once into a parameter id, a sign, a number and a negation, so that
 * Holds only compares numbers.
 */
#include "engine/animation/Condition.h"

#include "engine/content/Value.h"

#include <charconv>

namespace cinderline {

Condition::Condition(const Value& source, AnimatorParameters parameters) {
    std::string_view text = source.AsText();
    _negated = text.starts_with('!');
    text.remove_prefix(_negated ? 1 : 0);
    const std::size_t sign = text.find_first_of("=<>");
    _parameter = ResolveParameter(parameters, text.substr(0, sign), source);
    // The comparison is still "=0" here, so "move" becomes its negation and "!move" the plain
    // test.
    if (sign == std::string_view::npos) {
        _negated = !_negated; // A bare name asks for anything but 0.
        return;
    }
    _comparison = text[sign];
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + sign + 1, end, _operand);
    if (parsed.ec != std::errc{} || parsed.ptr != end)
        source.Expected("a number after the comparison");
}

bool Condition::Holds(AnimatorParameters parameters) const {
    const float value = parameters[_parameter].Value;
    const char comparison = value < _operand ? '<' : value > _operand ? '>' : '=';
    // A negated test takes in the other two outcomes: "!rotation>90" holds at 90 and below.
    return (comparison == _comparison) != _negated;
}

} // namespace cinderline
