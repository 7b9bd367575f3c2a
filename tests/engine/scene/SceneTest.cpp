#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Probe : Component {
    std::string Trace;
    Handle<Node> Other;

    void Describe(Fields& fields) override { fields("Other", Other); }
    Routine Mark(Wait wait, char mark) {
        co_await wait;
        Trace += mark;
    }
    Routine AtOnce() {
        Trace += 'i';
        co_return;
    }
    Routine Restart() {
        co_await AtOnce();
        StopAllRoutines();
        StartRoutine(Mark(NextFrame{}, 'n'));
        co_await NextFrame{};
        Trace += '!';
    }
    Routine SelfDestroy() {
        co_await NextFrame{};
        GetNode().Destroy();
        co_await Mark(NextFrame{}, '!');
    }
    Routine Fault() {
        co_await NextFrame{};
        Other->Destroy();
    }
    Routine AwaitFault() {
        co_await Fault();
        Trace += '!';
    }
};
CINDERLINE_COMPONENT(Probe);

struct SceneTest : testing::Test, Stage {
    Probe& P = Root().AddChild("P").Add<Probe>();
};

TEST_F(SceneTest, OnlyGameTimeWaitsStandStillInAPause) {
    World.SetTimeScale(0);
    P.StartRoutine(P.Mark(Seconds{1}, 's'));
    P.StartRoutine(P.Mark(RealSeconds{1}, 'r'));
    P.StartRoutine(P.Mark(EndOfFrame{}, 'e'));
    P.StartRoutine(P.Mark(NextFrame{}, 'n'));
    P.CallAfter(0.5f, [this] { P.Trace += '!'; }).Stop();
    Stage::Run(2);
    EXPECT_EQ(P.Trace, "ner");
    World.SetTimeScale(4);
    Stage::Run(0.3);
    EXPECT_EQ(P.Trace, "ners");
}

TEST_F(SceneTest, RoutinesMayStopThemselvesAndEndWithTheirOwner) {
    P.StartRoutine(P.Restart());
    EXPECT_EQ(P.Trace, "i");
    Step(2);
    P.StartRoutine(P.Mark(NextFrame{}, '!'));
    P.GetNode().SetActive(false);
    P.GetNode().SetActive(true);
    Step(2);
    EXPECT_EQ(P.Trace, "in");

    const Handle<Probe> handle = &P;
    P.StartRoutine(P.SelfDestroy());
    Step(3);
    EXPECT_EQ(Root().Find("P"), nullptr);
    EXPECT_THROW(handle->Trace.clear(), MissingObject);
}

TEST_F(SceneTest, AFaultEndsItsRoutineAloneAndIsLoggedWithItsStack) {
    P.StartRoutine(P.AwaitFault());
    P.StartRoutine(P.Mark(NextFrame{}, 'n'));
    Step(2);
    EXPECT_EQ(P.Trace, "n");
    const auto faults = TakeLog(LogKind::Exception);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0].StackTrace, HasSubstr("Scene::Step"));
}

TEST_F(SceneTest, ListenersMayComeAndGoWhileAnEventIsRaised) {
    Event<> event;
    std::string order;
    ListenerId second{};
    const ListenerId first = event.Add([&] {
        event.Remove(second);
        event.Add([&] { order += 'd'; });
        order += 'a';
    });
    second = event.Add([&] { order += 'b'; });
    event.Add(&P, [&] { order += 'c'; });
    event();
    event.Remove(first);
    P.GetNode().Destroy();
    event();
    EXPECT_EQ(order, "acd");
}

TEST_F(SceneTest, BadContentNamesThePlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Probe": {"Other": "Gone"}})", "test: Probe.Other: there is no node \"Gone\""},
        {R"({"Probe": {"Othr": 1}})", "Probe.Othr: unknown field; the fields are: Other"},
        {R"({"children": [{"name": "A", "position": "up"}]})", "children[A].position: expected a list of 2"},
        {R"({"BoxCollider": {"Size": 1, "Layer": "X"}})", "\"X\" is not one of Default, Touch"},
        {R"({"include": "nowhere"})", "include: there is no template"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Load(bad.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(bad.second)));
    EXPECT_EQ(Root().Children().size(), 1u);
}

TEST_F(SceneTest, ThinTriggersAreMetInOrderAtTimeScaleFourAndTenFramesASecond) {
    Fps = 10;
    World.SetTimeScale(4);
    Node& runner = Load(R"({"CircleCollider": {"Radius": 1}})");
    std::vector<int> met;
    for (const int x : {530, 510, 3000}) {
        Node& gate = Load(R"({"BoxCollider": {"Size": [1, 100], "IsTrigger": true}})");
        gate.SetPosition({x, 0});
        gate.Require<Collider>().Entered.Add([&met, x](Collider&) { met.push_back(x); });
    }
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        runner.Translate({600 * World.Time().Delta, 0});
    }
    EXPECT_THAT(met, ElementsAre(510, 530, 3000));
}

} // namespace
} // namespace cinderline
