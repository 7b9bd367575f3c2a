#pragma once

namespace cinderline {

/// The frame rate of a level run, told with the battle's end: the mean of the rates of each second of it. A new
/// sampler starts afresh, as each run does.
struct FrameRateSampler {
    /// Seconds of real time over which the rates of single frames are averaged.
    static constexpr double updateInterval = 1;

    /// Counts a frame that took `dt` seconds of real time.
    void Add(double dt);

    double accum = 0;
    int frames = 0;
    double timeleft = 0;
    /// The rate of the last finished interval.
    double fps = 15;
    int numberOfFpsReadings = 0;
    double sumOfFpsReadings = 0;
    /// 0 until an interval has finished.
    double averageFps = 0;
};

} // namespace cinderline
