#pragma once

#include <cstdint>

namespace cinderline {

class Driver;

/// Random taps, drags, holds, pauses and trips to the background, for at least `frames` frames. The same seed gives
/// the same run. Throws at the first fault, with what was on the screen.
void RunMonkey(Driver& driver, long frames, std::uint64_t seed);

} // namespace cinderline
