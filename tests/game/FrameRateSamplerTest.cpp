/*
 * Feeds frame durations to the sampler and checks that it averages the rates of finished intervals
 * and leaves out the one still running.
 */
#include "game/FrameRateSampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cinderline {
namespace {

/// `seconds` of frames at `rate`, with `stalls` frames of no duration after each.
FrameRateSampler Sampled(double rate, double seconds, int stalls = 0) {
    FrameRateSampler sampler;
    for (long frame = std::lround(rate * seconds); frame > 0; --frame) {
        sampler.Add(1 / rate);
        for (int stall = 0; stall < stalls; ++stall)
            sampler.Add(0);
    }
    return sampler;
}

class FrameRate : public testing::TestWithParam<double> {};

TEST_P(FrameRate, IsTheMeanOfTheSecondsSampled) {
    EXPECT_NEAR(Sampled(GetParam(), 3.5).averageFps, GetParam(), 1e-6);
    EXPECT_NEAR(Sampled(GetParam(), 3.5, 2).averageFps, GetParam(), 1e-6) << "with frames of no duration";
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRate, testing::Values(20.0, 60.0, 144.0));

TEST(FrameRateSampler, ASecondCountsOnlyOnceItIsOver) {
    FrameRateSampler sampler;
    sampler.Add(1.0 / 32);
    EXPECT_EQ(sampler.averageFps, 32) << "the first frame ends the first interval";
    for (int frame = 1; frame < 64; ++frame)
        sampler.Add(1.0 / 64);
    EXPECT_EQ(sampler.averageFps, 32) << "a second that is not over yet";
    // The 64th frame of 1/64 s completes the second at 64 frames, so the average becomes (32 + 64)
    // / 2 = 48. Powers of two keep these sums exact in binary.
    sampler.Add(1.0 / 64);
    EXPECT_EQ(sampler.averageFps, 48);
}

TEST(FrameRateSampler, TellsNothingUntilTheFirstIntervalEnds) {
    FrameRateSampler stalled;
    stalled.Add(0);
    EXPECT_EQ(stalled.averageFps, 0);
    // A lone frame of no duration must not lead to a division by zero that would leave an infinity
    // or NaN in the sum.
    EXPECT_TRUE(std::isfinite(stalled.accum));
}

} // namespace
} // namespace cinderline
