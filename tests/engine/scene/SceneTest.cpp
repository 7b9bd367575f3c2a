/*
 * Checks the scene from its node tree to its frame loop: transforms, loading, copying,
 * destruction, routines, events and trigger contacts. Two components leave a trail to compare:
 * Probe's routines add letters to its Trace, and Chronicle writes its callbacks into the Diary, a
 * scene system that also notes the frame's own stages. A test loads or adds nodes, steps the stage
 * and compares the trail, whose order matters as much as its content. TakeDiary empties the diary
 * as it reads it, so each reading covers only what came since the last.
 */
#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Probe : Component {
    std::string Trace;
    // Stays empty on the fixture's P, which is what makes Fault throw.
    Handle<Node> Other;

    void Describe(Fields& fields) override { fields("Other", Other); }
    Routine Mark(Wait wait, char mark) {
        co_await wait;
        Trace += mark;
    }
    // Ends without ever waiting, so a routine that awaits it goes on in the same call.
    Routine AtOnce() {
        Trace += 'i';
        co_return;
    }
    Routine Restart() {
        co_await AtOnce();
        // This stops the running routine too: it gets as far as its next co_await and never to the
        // '!'. The Mark started after the stop is not touched by it.
        StopAllRoutines();
        StartRoutine(Mark(NextFrame{}, 'n'));
        co_await NextFrame{};
        Trace += '!';
    }
    Routine SelfDestroy() {
        co_await NextFrame{};
        GetNode().Destroy();
        // The owner is already destroyed here, so this wait must never come to its end.
        co_await Mark(NextFrame{}, '!');
    }
    Routine Fault() {
        co_await NextFrame{};
        Other->Destroy();
    }
    Routine AwaitFault() {
        // The exception from Fault comes out of this co_await, so the '!' below is skipped.
        co_await Fault();
        Trace += '!';
    }
};
CINDERLINE_COMPONENT(Probe);

/// What the parts of a frame did, in order.
struct Diary : SceneSystem {
    void BeginFrame() override { Seen.push_back("input"); }
    void FixedStep() override { Seen.push_back("physics"); }
    void EndFrame() override { Seen.push_back("layout"); }
    std::vector<std::string> Seen;
};

/// Notes its callbacks in the scene's diary.
struct Chronicle : Component {
    Handle<Node> Other;
    bool Late = false;
    bool Faulty = false;
    // Owned by the component alone. A test keeps a weak_ptr to it and so learns when the component
    // is really freed, not just destroyed.
    std::shared_ptr<int> Memory = std::make_shared<int>();

    void Describe(Fields& fields) override {
        fields("Other", Other);
        fields("Late", Late);
        fields("Faulty", Faulty);
    }
    // Parts with a higher number are created later, whatever their place in the tree.
    int CreationOrder() const override { return Late ? 1 : 0; }
    void Note(const std::string& what) { GetScene().System<Diary>().Seen.push_back(GetNode().Name() + " " + what); }

    // Shows that references are already bound when Create runs, even to a node whose own Create is
    // still to come.
    void Create() override { Note("create" + (Other ? " seeing " + Other->Name() : "")); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        // Throws before the note, so a faulty part never has an "update" in the diary.
        if (Faulty)
            throw std::out_of_range("bad index");
        Note("update");
    }
    void Animate() override { Note("animate"); }
    void LateUpdate() override { Note("late"); }

    // The text is taken by value because the routine outlives the call that starts it. The loop
    // has no end of its own; the routine goes when its owner does.
    Routine Every(Wait wait, std::string what) {
        while (true) {
            co_await wait;
            Note(what);
        }
    }
};
CINDERLINE_COMPONENT(Chronicle);

struct SceneTest : testing::Test, Stage {
    // Every test starts with this one child under the root.
    Probe& P = Root().AddChild("P").Add<Probe>();

    std::vector<std::string> TakeDiary() { return std::exchange(World.System<Diary>().Seen, {}); }
};

TEST_F(SceneTest, TransformsComposeAndANewParentKeepsTheWorldPlace) {
    Node& carriage = Root().AddChild("Carriage");
    carriage.SetLocalPosition({100, 0});
    carriage.SetLocalRotation(90);
    carriage.SetLocalScale({2, 2});
    Node& gun = carriage.AddChild("Gun");
    gun.SetLocalPosition({10, 0});
    const auto expectNear = [](Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    };
    // Scale, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90 degrees to (0,
    // 20) and moves by (100, 0) to (100, 20).
    expectNear(gun.Position(), {100, 20});
    expectNear(gun.Right(), {0, 1});
    gun.SetRight({-1, 0});
    expectNear(gun.Right(), {-1, 0});
    // The same way back: less the position it is (0, 40), turned back (40, 0), halved (20, 0).
    expectNear(carriage.ToLocal({100, 40}), {20, 0});

    gun.SetParent(Root());
    expectNear(gun.Position(), {100, 20});
    Node& turret = Root().AddChild("Turret");
    // With false the local place is kept instead of the world one, so the turret's local zero
    // lands on the carriage.
    turret.SetParent(carriage, false);
    expectNear(turret.Position(), {100, 0});
    // The turret is already below the carriage, so this would close a loop in the tree.
    EXPECT_THROW(carriage.SetParent(turret), std::logic_error);
}

TEST_F(SceneTest, ANodeLeavesFromAnyPlaceAndItsSiblingsKeepTheirOrder) {
    Node& from = Root().AddChild("From");
    Node& to = Root().AddChild("To");
    for (const char* name : {"A", "B", "C", "D"})
        from.AddChild(name);
    const auto names = [](const Node& parent) {
        std::string all;
        for (const auto& child : parent.Children())
            all += child->Name();
        return all;
    };
    // Takes one from the middle, then the first, then the last. New children go to the end, hence
    // "BAD".
    for (const char* leaving : {"B", "A", "D"})
        from.Find(leaving)->SetParent(to);
    EXPECT_EQ(names(from), "C");
    EXPECT_EQ(names(to), "BAD");
}

TEST_F(SceneTest, AFrameRunsItsPartsInTheirOrder) {
    Fps = 40; // One fixed step a frame.
    auto& chronicle = Load(R"({"name": "A", "Chronicle": {}})").Require<Chronicle>();
    // Started in the opposite order to the one expected, so it is the kind of wait that decides
    // when each runs.
    chronicle.StartRoutine(chronicle.Every(EndOfFrame{}, "end of frame"));
    chronicle.StartRoutine(chronicle.Every(NextFrame{}, "routine"));
    // The first frame also holds the entries for creation and start, so it is thrown away.
    Step();
    TakeDiary();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("input", "A fixed", "physics", "A update", "A routine", "A animate", "A late",
                                         "A end of frame", "layout"));
}

TEST_F(SceneTest, LoadingCreatesEveryPartOnceWithItsReferencesAndStartsItBeforeItsFirstUpdate) {
    Load(R"({"name": "Depot", "children": [
              {"name": "Clock", "Chronicle": {"Late": true, "Other": "Hidden"}},
              {"name": "Hidden", "active": false, "Chronicle": {"Other": "Clock"}},
              {"name": "Yard", "Chronicle": {}}]})");
    // Clock comes first in the content but last here because it is Late. Hidden is inactive and is
    // created all the same, though it does not start.
    EXPECT_THAT(TakeDiary(), ElementsAre("Hidden create seeing Clock", "Yard create", "Clock create seeing Hidden"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("Yard start", "Clock start", "input", "Yard update", "Clock update",
                                         "Yard animate", "Clock animate", "Yard late", "Clock late", "layout"))
        << "in the order of their creation";
    Root().Find("Hidden")->SetActive(true);
    Step();
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"Hidden start", "Hidden update"}));
    EXPECT_THAT(TakeDiary(), testing::Not(testing::Contains(HasSubstr("create"))));
}

TEST_F(SceneTest, ADestroyedNodeLeavesTheTreeAtOnceAndIsFreedAtTheFramesEnd) {
    Node& wreck = Load(R"({"name": "Wreck", "children": [{"name": "Part", "Chronicle": {}}]})");
    const Handle<Node> part = Root().Find("Part");
    // The handle and the weak pointer tell two moments apart: the handle is empty as soon as
    // Destroy returns, while the memory lasts until the frame ends.
    const std::weak_ptr<int> memory = part->Require<Chronicle>().Memory;
    TakeDiary();
    wreck.Destroy();
    EXPECT_EQ(Root().Find("Part"), nullptr);
    EXPECT_FALSE(part);
    EXPECT_FALSE(memory.expired());
    Step();
    EXPECT_TRUE(memory.expired());
    EXPECT_THAT(TakeDiary(), testing::Not(testing::Contains(HasSubstr("Part"))));
}

/// Destroys a node at the very end of a frame, after the last routines have run.
struct LateWrecker : SceneSystem {
    void EndFrame() override {
        if (Target)
            Target->Destroy();
    }
    Handle<Node> Target;
};

/// Notes, as it goes, whether the owner of its routine still exists.
struct Sentry {
    std::weak_ptr<int> OwnersMemory;
    std::vector<bool>& Seen;
    // Runs when the routine's frame is torn down, and so records whether the owner was still there
    // at that moment.
    ~Sentry() { Seen.push_back(!OwnersMemory.expired()); }
};

// Holds only a weak pointer, since a shared one would keep alive the very memory it watches. The
// list is held by reference and must outlive the routine.
Routine Watch(std::weak_ptr<int> ownersMemory, std::vector<bool>& seen) {
    const Sentry sentry{std::move(ownersMemory), seen};
    // Far longer than the test runs, so the routine can end only by being stopped.
    co_await Seconds{100};
}

TEST_F(SceneTest, ARoutineEndsBeforeItsOwnerIsFreedHoweverLateTheOwnerGoes) {
    auto& owner = Load(R"({"Chronicle": {}})").Require<Chronicle>();
    std::vector<bool> ownerWasThere;
    owner.StartRoutine(Watch(owner.Memory, ownerWasThere));
    World.System<LateWrecker>().Target = &owner.GetNode();
    // The wrecker strikes at the end of the first frame; the second gives a node destroyed that
    // late time to be freed.
    Step(2);
    EXPECT_THAT(ownerWasThere, ElementsAre(true));
}

TEST_F(SceneTest, AFaultInOneCallbackSparesTheRestAndAStallIsNoLeap) {
    Load(R"({"children": [{"name": "Broken", "Chronicle": {"Faulty": true}}, {"name": "Sound", "Chronicle": {}}]})");
    Step();
    // Five seconds pass between two frames, yet the next Delta is held to MaxDelta.
    Time.Advance(5);
    Step();
    EXPECT_FLOAT_EQ(World.Time().Delta, FrameTime::MaxDelta);
    EXPECT_THAT(TakeDiary(), testing::Contains("Sound update").Times(2));
    // One exception for each of the two frames: a part that has thrown is still called in the
    // next.
    EXPECT_EQ(TakeLog(LogKind::Exception).size(), 2u);
}

TEST_F(SceneTest, ACopyIsMadeAsAuthoredAndKeepsItsReferencesInside) {
    Node& wagon = Load(R"({"name": "Wagon", "children": [
                            {"name": "Gun", "Chronicle": {"Other": "Hatch"}}, {"name": "Hatch"}]})");
    // The rename and the move touch only the live wagon. The copy comes from the authored content,
    // so it still has a "Hatch" and stands at zero.
    wagon.Find("Hatch")->SetName("Renamed");
    wagon.SetPosition({300, 0});
    Node& copy = Copy(wagon, Root());
    EXPECT_EQ(copy.Position(), Vec2(0, 0));
    Node* hatch = copy.Find("Hatch");
    ASSERT_NE(hatch, nullptr);
    // The reference leads to the copy's own hatch, not to the one in the wagon.
    EXPECT_EQ(copy.Find("Gun")->Require<Chronicle>().Other, hatch);
}

TEST_F(SceneTest, OnlyGameTimeWaitsStandStillInAPause) {
    World.SetTimeScale(0);
    P.StartRoutine(P.Mark(Seconds{1}, 's'));
    P.StartRoutine(P.Mark(RealSeconds{1}, 'r'));
    P.StartRoutine(P.Mark(EndOfFrame{}, 'e'));
    P.StartRoutine(P.Mark(NextFrame{}, 'n'));
    P.CallAfter(0.5f, [this] { P.Trace += '!'; }).Stop();
    P.CallAfter(0.5f, [this] { P.Trace += '+'; });
    Stage::Run(2);
    // The next frame comes before the end of the frame, and the real second last. The game's clock
    // stands, so neither 's' nor '+' has come.
    EXPECT_EQ(P.Trace, "ner");
    World.SetTimeScale(4);
    // At scale 4 this makes 1.2 seconds of game time: '+' falls due at 0.5 and 's' at 1.
    Stage::Run(0.3);
    EXPECT_EQ(P.Trace, "ner+s");
}

TEST_F(SceneTest, RoutinesMayStopThemselvesAndEndWithTheirOwner) {
    P.StartRoutine(P.Restart());
    // A routine runs up to its first wait inside StartRoutine, so 'i' is there before any frame.
    EXPECT_EQ(P.Trace, "i");
    Step(2);
    P.StartRoutine(P.Mark(NextFrame{}, '!'));
    // Switching the node off ends its routines, and switching it on again does not bring them
    // back.
    P.GetNode().SetActive(false);
    P.GetNode().SetActive(true);
    Step(2);
    EXPECT_EQ(P.Trace, "in");

    const Handle<Probe> handle = &P;
    P.StartRoutine(P.SelfDestroy());
    Step(3);
    EXPECT_EQ(Root().Find("P"), nullptr);
    // Using a handle whose object is gone throws instead of touching freed memory.
    EXPECT_THROW(handle->Trace.clear(), MissingObject);
}

TEST_F(SceneTest, AFaultEndsItsRoutineAloneAndIsLoggedWithItsStack) {
    P.StartRoutine(P.AwaitFault());
    P.StartRoutine(P.Mark(NextFrame{}, 'n'));
    Step(2);
    EXPECT_EQ(P.Trace, "n");
    const auto faults = TakeLog(LogKind::Exception);
    // The fault passes through two routines, Fault and AwaitFault, but is logged once.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0].StackTrace, HasSubstr("Scene::Step"));
}

TEST_F(SceneTest, ListenersMayComeAndGoWhileAnEventIsRaised) {
    Event<> event;
    std::string order;
    // Declared ahead of the first listener, which captures it by reference and reads the value set
    // further down.
    ListenerId second{};
    const ListenerId first = event.Add([&] {
        event.Remove(second);
        event.Add([&] { order += 'd'; });
        order += 'a';
    });
    second = event.Add([&] { order += 'b'; });
    event.Add(&P, [&] { order += 'c'; });
    // The first raise gives "ac": 'b' is removed before its turn, and 'd', added during the raise,
    // has to wait for the next one.
    event();
    event.Remove(first);
    // The listener for 'c' was added with P as its owner and goes with it, so the second raise
    // adds only 'd'.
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
    // Only the fixture's P is left: a load that fails takes back the nodes it had made.
    EXPECT_EQ(Root().Children().size(), 1u);
}

TEST_F(SceneTest, ThinTriggersAreMetInOrderAtTimeScaleFourAndTenFramesASecond) {
    Fps = 10;
    World.SetTimeScale(4);
    Node& runner = Load(R"({"CircleCollider": {"Radius": 1}})");
    std::vector<int> met;
    // The farther of the two near gates is made first, so the order of meeting cannot come from
    // the order of creation.
    for (const int x : {530, 510, 3000}) {
        Node& gate = Load(R"({"BoxCollider": {"Size": [1, 100], "IsTrigger": true}})");
        gate.SetPosition({x, 0});
        gate.Require<Collider>().Entered.Add([&met, x](Collider&) { met.push_back(x); });
    }
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        // At 0.1 seconds a frame and scale 4 this is up to 600 * 0.4 = 240 units, while a gate is
        // 1 thick. A leap from 480 to 720 passes the gates at 510 and 530 together, so the whole
        // path must be tested, and in order.
        runner.Translate({600 * World.Time().Delta, 0});
    }
    EXPECT_THAT(met, ElementsAre(510, 530, 3000));
}

} // namespace
} // namespace cinderline
