#pragma once

#include "app/Options.h"

#include <optional>
#include <ostream>

namespace cinderline {

struct BenchOptions {
    /// A picture of the depot and one of the battle as the window shows them go there.
    std::optional<std::filesystem::path> Shots;
    /// Counts what the depot's frame and the battle's fill, part by part, in place of timing them.
    bool Count = false;
};

/// Plays the busiest shipped level with a full train in a window of its own, in turns with a bare SDL loop in the same
/// window, and writes what each took as one JSON object. The data folder is made anew for it.
void RunBench(const Options& options, const BenchOptions& bench, std::ostream& out);

} // namespace cinderline
