#pragma once

#include "app/Options.h"

#include <optional>
#include <ostream>

namespace cinderline {

/// Plays the busiest shipped level with a full train in a window of its own, in turns with a bare SDL loop in the same
/// window, and writes what each took as one JSON object. The data folder is made anew for it. With `shots`, a picture
/// of the depot and one of the battle as the window shows them go there.
void RunBench(const Options& options, const std::optional<std::filesystem::path>& shots, std::ostream& out);

} // namespace cinderline
