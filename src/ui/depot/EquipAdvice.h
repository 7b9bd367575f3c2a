#pragma once

#include <string>

namespace cinderline {

struct EquipShortfall;

/// The equipment help's advice for what the train lacks; empty when it lacks nothing, so that the popup keeps its
/// own text.
std::string EquipAdvice(const EquipShortfall& shortfall);

} // namespace cinderline
