/*
 * Turns the names in content files into parameter kinds and ids, failing at the value in question
 * with a list of the accepted names.
 */
#include "engine/animation/AnimatorParameter.h"

#include "engine/content/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace cinderline {
namespace {

// In the order of ParameterKind, as Read and NameOfKind convert between place and kind.
constexpr std::array<std::string_view, 4> KindNames{"trigger", "bool", "float", "int"};

} // namespace

void Read(const Value& value, ParameterKind& kind) {
    const auto found = std::ranges::find(KindNames, value.AsText());
    if (found == KindNames.end())
        value.Fail(fmt::format("\"{}\" is not one of {}", value.AsText(), fmt::join(KindNames, ", ")));
    kind = ParameterKind(found - KindNames.begin());
}

std::string_view NameOfKind(ParameterKind kind) {
    return KindNames.at(std::size_t(kind));
}

ParameterId ResolveParameter(AnimatorParameters parameters, std::string_view name, const Value& where) {
    // Its size is the index of the parameter being looked at, and on failure it lists what could
    // have been named.
    std::vector<std::string_view> names;
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.Name == name)
            return names.size();
        names.push_back(parameter.Name);
    }
    where.Fail(fmt::format("\"{}\" is not one of the parameters: {}", name, fmt::join(names, ", ")));
}

} // namespace cinderline
