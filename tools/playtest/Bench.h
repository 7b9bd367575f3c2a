#pragma once

#include "app/Options.h"

#include <ostream>

namespace cinderline {

/// Plays the busiest shipped level with a full train in a window of its own, then a bare SDL loop in the same window,
/// and writes what each took as one JSON object. The data folder is made anew for it.
void RunBench(const Options& options, std::ostream& out);

} // namespace cinderline
