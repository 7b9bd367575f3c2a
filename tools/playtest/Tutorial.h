#pragma once

#include <filesystem>
#include <optional>

namespace cinderline {

class Driver;

/// What a test asks of the player at one step, once it is on the screen.
enum class AtStep { Follow, Quit, Skip };

struct TutorialOptions {
    /// The step at which `Action` is taken; none: the hints are followed to the end.
    int StopStep = -1;
    AtStep Action = AtStep::Follow;
    /// Where a picture of every step is written, once it has settled on the screen.
    std::optional<std::filesystem::path> Shots;
};

/// Plays from wherever the record stands to the tutorial's end as a new player would: it presses where the hint's
/// pointer points, or the hint's own button, and otherwise closes a result popup or waits. Throws, with what was on
/// the screen, when the hints stop leading anywhere, or when a hint or its pointer covers what the player needs.
void RunTutorial(Driver& driver, const TutorialOptions& options = {});

} // namespace cinderline
