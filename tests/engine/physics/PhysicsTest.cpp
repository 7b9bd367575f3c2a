/*
 * Sets up colliders and bodies from JSON on a stage and checks what physics reports of them: the
 * collider at a point, the nearest point of a shape, the entries into a trigger and the path of a
 * body. The fixture joins GoogleTest's base to Stage, whose world, loading and clock the tests
 * drive. In the trigger test each move or change of activity is followed by a short run, because
 * entries are found only in fixed steps.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Body.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;

constexpr PhysicsLayer Touch[] = {PhysicsLayer::Touch};
constexpr PhysicsLayer Both[] = {PhysicsLayer::Default, PhysicsLayer::Touch};

struct PhysicsTest : testing::Test, Stage {
    // Takes just the members of the node's JSON object, since the braces are added here.
    Collider& Make(const std::string& collider, Vec2 at) {
        Node& node = Load("{" + collider + "}");
        node.SetPosition(at);
        return node.Require<Collider>();
    }
    std::string NameAt(Vec2 point, std::span<const PhysicsLayer> layers) {
        const Collider* found = World.System<Physics>().ColliderAt(point, layers);
        return found ? found->GetNode().Name() : "nothing";
    }
};

TEST_F(PhysicsTest, APointFindsTheSmallestColliderOnTheLayersAsked) {
    Make(R"("name": "Hull", "BoxCollider": {"Size": [400, 200]})", {0, 0});
    Make(R"("name": "Hatch", "CircleCollider": {"Radius": 30, "Layer": "Touch"})", {100, 0});
    Make(R"("name": "Gun", "BoxCollider": {"Size": 80, "Offset": [0, 40], "Layer": "Touch"})", {-100, 0});
    // Hull and Hatch both cover {100, 0}, and the smaller wins. {125, 25} is about 35.4 from
    // Hatch's centre, so its radius of 30 misses it although its bounding square would not. Gun's
    // offset lifts it to y 0 to 80: 70 hits, -70 misses.
    const struct {
        Vec2 Point;
        std::span<const PhysicsLayer> Layers;
        const char* Found;
    } cases[] = {
        {{100, 0}, Both, "Hatch"},     {{100, 0}, Touch, "Hatch"},  {{0, 0}, Both, "Hull"},
        {{0, 0}, Touch, "nothing"},    {{-100, 70}, Both, "Gun"},   {{-100, -70}, Touch, "nothing"},
        {{125, 25}, Touch, "nothing"}, {{500, 0}, Both, "nothing"},
    };
    for (const auto& [point, layers, found] : cases)
        EXPECT_EQ(NameAt(point, layers), found) << point.x << ", " << point.y;

    Root().Find("Hatch")->SetActive(false);
    EXPECT_EQ(NameAt({100, 0}, Both), "Hull") << "an inactive collider is not there";
}

TEST_F(PhysicsTest, TheClosestPointLiesOnTheShapeAsItStandsInTheWorld) {
    Collider& box = Make(R"("BoxCollider": {"Size": [100, 40]})", {0, 0});
    // The scale stretches the box along its own x to 200 by 40, and the turn stands it upright, so
    // it reaches 20 to each side and 100 up and down.
    box.GetNode().SetLocalRotation(90);
    box.GetNode().SetLocalScale({2, 1});
    Collider& circle = Make(R"("CircleCollider": {"Radius": 10})", {300, 0});
    circle.GetNode().SetLocalScale({3, 3});

    const auto expectNear = [](Vec2 point, Vec2 expected) {
        EXPECT_NEAR(point.x, expected.x, 1e-3f);
        EXPECT_NEAR(point.y, expected.y, 1e-3f);
    };
    expectNear(box.ClosestPoint({0, 500}), {0, 100}); // Turned and stretched.
    expectNear(box.ClosestPoint({50, 0}), {20, 0});
    EXPECT_EQ(box.ClosestPoint({5, 5}), Vec2(5, 5)) << "a point inside is its own closest";
    // Scaled by three, the radius is 30, which leaves 70 of the 100 units.
    EXPECT_FLOAT_EQ(circle.DistanceTo({300, 100}), 70);
    expectNear(circle.ClosestPoint({0, 0}), {270, 0});
}

TEST_F(PhysicsTest, ATriggerIsEnteredOnceWhileSomethingStaysInItAndAgainAfterItLeftOrSlept) {
    Collider& gate = Make(R"("BoxCollider": {"Size": 100, "IsTrigger": true})", {0, 0});
    Collider& solid = Make(R"("CircleCollider": {"Radius": 10})", {-300, 0});
    Make(R"("CircleCollider": {"Radius": 10, "IsTrigger": true})", {-300, 0});
    std::vector<std::string> met;
    gate.Entered.Add([&](Collider& entered) { met.push_back(entered.GetNode().Name()); });
    // The handler reads the name at the moment of entry, so a name set after subscribing still
    // counts.
    solid.GetNode().SetName("Runner");

    // Each wait spans a few fixed steps, where triggers are met.
    Stage::Run(0.1);
    solid.GetNode().SetPosition({0, 0});
    Stage::Run(0.1);
    EXPECT_THAT(met, ElementsAre("Runner")) << "another trigger enters nothing";
    gate.GetNode().SetPosition({0, 200}); // Moving the trigger away counts as much as moving the solid.
    Stage::Run(0.1);
    gate.GetNode().SetPosition({0, 0});
    Stage::Run(0.1);
    EXPECT_THAT(met, ElementsAre("Runner", "Runner"));
    // The run while it sleeps matters: a step has to find the solid gone before its return can
    // count as a new entry.
    solid.GetNode().SetActive(false);
    Stage::Run(0.1);
    solid.GetNode().SetActive(true);
    Stage::Run(0.1);
    EXPECT_THAT(met, ElementsAre("Runner", "Runner", "Runner")) << "one that wakes inside enters anew";
}

TEST_F(PhysicsTest, ABodyKeepsItsVelocityInGameTimeAndTakesImpulses) {
    Node& shell = Load(R"({"Body": {}})");
    auto& body = shell.Require<Body>();
    body.Velocity = {100, 0};
    Stage::Run(1);
    EXPECT_NEAR(shell.Position().x, 100, 0.5f);
    World.SetTimeScale(0);
    Stage::Run(1);
    EXPECT_NEAR(shell.Position().x, 100, 0.5f) << "a pause holds it";
    World.SetTimeScale(4);
    // The impulse turns {100, 0} into {0, 50}. Half a second at four times the speed is two
    // seconds of game time, so y gains 100 and x stays.
    body.AddImpulse({-100, 50});
    Stage::Run(0.5);
    EXPECT_NEAR(shell.Position().x, 100, 0.5f);
    EXPECT_NEAR(shell.Position().y, 100, 0.5f);

    body.Drag = 2;
    // Velocity that fades in proportion to itself covers start speed over drag, here 400 / 2 =
    // 200, whatever the frame rate. The time scale is still 4, so each run gives eight seconds of
    // game time to come to rest.
    for (const int fps : {10, 60, 144}) {
        Fps = fps;
        shell.SetPosition({0, 0});
        body.Velocity = {0, 0};
        body.AddImpulse({0, 400});
        Stage::Run(2);
        EXPECT_NEAR(body.Velocity.y, 0, 0.01f) << fps;
        EXPECT_NEAR(shell.Position().y, 400 / body.Drag, 0.5f) << "drag lets it coast as far at " << fps << " fps";
    }
}

} // namespace
} // namespace cinderline
