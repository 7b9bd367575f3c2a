/*
 * Formats a level's progress as one line of text, leaving out its record.
 */
#include "data/Level.h"

#include "services/DebugManager.h"

#include <fmt/format.h>

namespace cinderline {

std::string Level::ToString() const {
    return fmt::format("Index = {}, Enabled = {}, Complited = {}, Stars = {}", Index, BoolText(Enabled),
                       BoolText(Complited), Stars);
}

} // namespace cinderline
