#pragma once

namespace cinderline {

struct FrameTime {
    /// The most real time that one frame accounts for, so that a stall never becomes a leap.
    static constexpr float MaxDelta = 0.125f;
    static constexpr float FixedDelta = 0.02f;

    /// Game seconds per real second, from the next frame on.
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    /// Game seconds since the scene was made.
    double Game = 0;
    /// Real seconds since start-up, when this frame began.
    double Real = 0;
    long Frame = 0;
};

} // namespace cinderline
