#pragma once

#include <cstdint>

namespace cinderline {

class Driver;

/// Random taps, drags, holds, pauses and trips to the background, for at least `frames` frames, and then the way back
/// to the depot. The same seed gives the same run. Throws at the first fault, with what was on the screen: a logged
/// exception, a negative balance, an item mounted twice, or a depot that cannot be reached.
void RunMonkey(Driver& driver, long frames, std::uint64_t seed);

} // namespace cinderline
