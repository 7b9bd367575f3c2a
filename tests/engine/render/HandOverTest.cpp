#include "engine/render/HandOver.h"

#include <gtest/gtest.h>

namespace cinderline {
namespace {

/// A renderer whose frame takes as long as the way the frame before was handed over makes it, with every seventh
/// frame stalled three times over, as other programs stall it now and then.
struct Renderer {
    HandOver Choice;
    bool PreviousInParts = true;
    long Frame = 0;

    /// How many of `frames` frames were handed over at once, with parts or a whole taking these milliseconds.
    int Run(double inParts, double atOnce, int frames) {
        int atOnceFrames = 0;
        for (int count = 0; count < frames; ++count) {
            const bool now = Choice.InParts();
            atOnceFrames += now ? 0 : 1;
            const double milliseconds = (PreviousInParts ? inParts : atOnce) * (++Frame % 7 == 0 ? 3 : 1);
            Choice.Took(HandOver::Seconds(milliseconds / 1000));
            PreviousInParts = now;
        }
        return atOnceFrames;
    }
};

TEST(HandOverTest, KeepsToTheWayOfTheShorterFramesAndTriesTheOtherNowAndThen) {
    constexpr int Frames = 2480;
    constexpr int Trials = Frames / 16;
    Renderer renderer;
    EXPECT_LE(renderer.Run(6, 8, Frames), Trials) << "a quiet machine: in parts, but for the trials";
    renderer.Run(20, 15, 500);
    EXPECT_GE(renderer.Run(20, 15, Frames), Frames - Trials) << "a busy one: at once, but for the trials";
    renderer.Run(6, 8, 500);
    EXPECT_LE(renderer.Run(6, 8, Frames), Trials) << "quiet again";
    EXPECT_LE(renderer.Run(6, 6.2, Frames), Trials) << "a way hardly faster is not worth a change";
    EXPECT_LE(renderer.Run(6.2, 6, Frames), Trials);
}

} // namespace
} // namespace cinderline
