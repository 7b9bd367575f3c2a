#pragma once

#include "data/Storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace cinderline {

/// The saved game as compact JSON. Names, order and number forms are fixed: saved games depend on them.
std::string WriteStorage(const Storage& storage);

/// Nothing when the text is not a saved game. Unknown members are ignored; absent and null ones keep their defaults.
/// Items and levels come back without their records.
std::optional<Storage> ReadStorage(std::string_view text);

} // namespace cinderline
