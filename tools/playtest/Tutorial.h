#pragma once

namespace cinderline {

class Driver;

/// Plays from wherever the record stands to the tutorial's end as a new player would: it presses where the hint's
/// pointer points, or the hint's own button, and otherwise closes a result popup or waits. Throws, with what was on
/// the screen, when the hints stop leading anywhere.
void RunTutorial(Driver& driver);

/// What a test asks of the player at one step, once it is on the screen.
enum class AtStep { Follow, Quit, Skip };
/// Follows the hints up to step `step`, and there quits or skips the tutorial.
void RunTutorial(Driver& driver, int step, AtStep action);

} // namespace cinderline
