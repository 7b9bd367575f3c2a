#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace cinderline {

class Driver;

struct CampaignOptions {
    /// Never taps in a battle and never buys.
    bool Idle = false;
    /// Shops as usual but never taps in a battle: what the fires, weak spots and abilities are worth.
    bool HandsOff = false;
    /// Plays as keenly as ever but never buys: the train of the saved game rides every level.
    bool KeepTrain = false;
    /// Where a picture of every level's battle, and of its win, is written.
    std::optional<std::filesystem::path> Shots;
};

/// Plays on from a finished tutorial to the last level as a sensible player would, through pointer events alone:
/// the furthest open level on the roadmap, fires, weak spots and abilities in a battle, and the coins it earns spent
/// in the depot on what helps most. Writes a row for each battle. Throws, saying where, when it gets stuck.
void RunCampaign(Driver& driver, const CampaignOptions& options, std::ostream& out);

} // namespace cinderline
