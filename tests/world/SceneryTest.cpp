/*
 * Checks the following camera, the parallax layers and the checkpoints by moving nodes along x and
 * stepping frames. The camera tests share one fixture with two targets 1000 units apart and a
 * count of the camera's look events; they start the camera with ReInit, set Follow or AutoFollow,
 * and only then slide or drag. The layers take their place from a plain node that stands in for
 * the view, while the checkpoint is passed by a real train.
 */
#include "world/WorldStage.h"
#include "world/scenery/CheckPoint.h"
#include "world/scenery/FollowCamera.h"
#include "world/scenery/Parallax.h"

namespace cinderline {
namespace {

struct CameraTest : WorldStage {
    // The camera is declared before the two targets and the counter, so it is loaded first; the
    // listener counts into looks, which is set by the time this body runs.
    CameraTest() : camera(Load(R"({"name": "View", "Camera": {}, "FollowCamera": {}})").Require<FollowCamera>()) {
        camera.OnUpdateLook.Add([this] { ++looks; });
        near.SetPosition({300, 0});
        far.SetPosition({1300, 0});
    }

    float X() const { return camera.GetNode().Position().x; }

    FollowCamera& camera;
    Node& near = Root().AddChild("Near");
    Node& far = Root().AddChild("Far");
    int looks = 0;
};

TEST_F(CameraTest, ItWaitsForItsTargetAndThenFollowsIt) {
    // The target starts behind the camera, which stands at 0. With AutoFollow the camera holds
    // still until the target has passed it, then turns Follow on by itself.
    near.SetPosition({-500, 0});
    camera.ReInit(&near);
    camera.AutoFollow = true;
    Step(3);
    EXPECT_EQ(X(), 0);
    near.SetPosition({10, 0});
    Step();
    EXPECT_TRUE(camera.Follow);
    EXPECT_EQ(X(), 10);
}

TEST_F(CameraTest, ASlideRunsAtAHundredUnitsASecondForEachOfSpeed) {
    camera.ReInit(&near);
    camera.Follow = true;
    camera.FollowTarget(far, 10);
    // Asked for in the middle of a slide, this one is dropped: the camera still ends at far, and
    // looks counts a single arrival.
    camera.FollowTarget(near, 50);
    Run(0.5);
    EXPECT_TRUE(camera.Busy());
    // Speed 10 is 1000 units a second, so half a second covers 500 of the 1000 from near to far.
    // The 20 allows for whole frames.
    EXPECT_NEAR(X(), 300 + 500, 20);
    Run(0.6);
    EXPECT_FALSE(camera.Busy());
    EXPECT_EQ(camera.Offset(), 0);
    EXPECT_EQ(X(), 1300);
    EXPECT_EQ(looks, 1);
}

TEST_F(CameraTest, ASlideWithoutATargetGoesStraightToTheNewOne) {
    camera.ReInit(nullptr);
    camera.Follow = true;
    camera.FollowTarget(far, 1);
    // There is no place to slide from, so the look is announced within the call, while the
    // position follows with the next frame.
    EXPECT_FALSE(camera.Busy());
    EXPECT_EQ(looks, 1);
    Step();
    EXPECT_EQ(X(), 1300);
}

TEST_F(CameraTest, StartingAgainEndsARunningSlide) {
    camera.ReInit(&near);
    camera.Follow = true;
    camera.FollowTarget(far, 1);
    Run(0.5);
    // At speed 1 the slide needs ten seconds, so it is cut short about 50 units in. A slide ended
    // this way announces no look.
    camera.ReInit(&near);
    EXPECT_FALSE(camera.Busy());
    camera.Follow = true;
    Run(2);
    EXPECT_EQ(looks, 0);
    EXPECT_EQ(X(), 300);
}

TEST_F(CameraTest, ADragStaysBetweenTheLastCarriageAndTheLocomotive) {
    camera.ReInit(&near);
    camera.Follow = true;
    // The drag is subtracted: 300 + 200 gives 500, which lies between the bounds 0 and 600.
    camera.Drag(-200, 0, 600);
    Step();
    EXPECT_EQ(X(), 500);
    camera.Drag(-900, 0, 600); // Past the locomotive: the last drag that fitted stays.
    Step();
    EXPECT_EQ(X(), 500);
    camera.Drop();
    // Letting go keeps the offset, so the camera does not spring back to its target.
    EXPECT_EQ(camera.Offset(), 200);
}

struct ParallaxTest : WorldStage {};

TEST_F(ParallaxTest, ALayerFollowsItsShareOfTheCameraAndTilesOnOneTileAFrame) {
    Node& view = Root().AddChild("View");
    Node& layer = Load(R"({"Parallax": {"ParallaxEffect": 0.5, "Length": 1000, "LeftCopiesCount": 7},
        "children": [{"name": "Hill", "position": [100, 0]}]})");
    auto& parallax = layer.Require<Parallax>();
    // The hill itself, four copies on the left, where seven were asked for, and two on the side
    // that the layer gives no count for.
    EXPECT_EQ(layer.Children().size(), 1u + 4 + 2) << "at most four copies a side";
    parallax.ReInit(&view);
    view.SetPosition({100, 0});
    Step();
    EXPECT_EQ(layer.Position().x, 50);

    view.SetPosition({10000, 0}); // A fast look: the tiles catch up one a frame.
    Step();
    const float first = layer.Position().x;
    Step(10);
    // Its share takes the layer along by 5000 of the 10000, which leaves 5000, or five tiles. Ten
    // frames are more than that needs, so the layer must also stop once it has caught up.
    EXPECT_EQ(layer.Position().x - first, 1000 * 5);
}

TEST_F(ParallaxTest, TheLevelsLandscapeHasDepthEnoughAndOneLayerForTheDropArea) {
    Node& canyon = Load(R"({"include": "landscapes/Canyon"})");
    std::vector<const Parallax*> moving;
    int dropAreas = 0;
    for (const Parallax* layer : canyon.GetAllInChildren<Parallax>()) {
        if (!layer->IsStatic)
            moving.push_back(layer);
        dropAreas += layer->CanHide ? 1 : 0;
    }
    EXPECT_GE(moving.size(), 5u);
    EXPECT_EQ(dropAreas, 1);
}

struct CheckPointTest : WorldStage {};

TEST_F(CheckPointTest, OnlyTheLocomotiveSetsOffACheckpointAndEachTimeItEnters) {
    Train& train = TakeTrain("Pioneer", {"Coach"});
    train.GetNode().SetPosition({0, 0});
    Node& save = Load(R"({"include": "checkpoints/Save"})");
    save.SetPosition({900, 0});
    auto& checkPoint = save.Require<CheckPoint>();
    int passes = 0;
    // The coach and the buggy chasing the train must add nothing to the count.
    checkPoint.OnTrigger = [&](CheckPoint& reached) {
        EXPECT_EQ(reached.Type(), CheckPointType::Save);
        ++passes;
    };
    Enemy& buggy = Spawn("Buggy", {600, -200});
    buggy.SetTarget(&train, &train);
    train.SetMoveState(true);
    Run(2);
    EXPECT_EQ(passes, 1);
    // The train is only put back, with no ReInit of the checkpoint, so a pass must not use it up.
    train.GetNode().SetPosition({0, 0});
    Run(2);
    EXPECT_EQ(passes, 2);
}

} // namespace
} // namespace cinderline
