#pragma once

namespace cinderline {

class Driver;

/// Plays from wherever the record stands to the tutorial's end as a new player would: it presses where the hint's
/// pointer points, or the hint's own button, and otherwise closes a result popup or waits. Throws, with what was on
/// the screen, when the hints stop leading anywhere.
void RunTutorial(Driver& driver);

} // namespace cinderline
