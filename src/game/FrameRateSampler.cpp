#include "game/FrameRateSampler.h"

namespace cinderline {

void FrameRateSampler::Add(double dt) {
    // A frame that took no time says nothing about the rate.
    if (dt <= 0)
        return;
    ++frames;
    timeleft -= dt;
    accum += 1 / dt;
    if (timeleft > 0)
        return;
    fps = accum / frames;
    ++numberOfFpsReadings;
    sumOfFpsReadings += fps;
    averageFps = sumOfFpsReadings / numberOfFpsReadings;
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

} // namespace cinderline
