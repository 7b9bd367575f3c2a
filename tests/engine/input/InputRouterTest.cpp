/*
 * Sends pointer and submit events to a small tree of UI nodes and checks which handlers are
 * called, and in what order. Spies on the nodes append a word for each call to one shared list, so
 * the order between press and drag handlers shows too. A test sends its events, then takes the
 * list and compares it, which empties it for the next round. Covered are clicks, drags that take
 * over a press, further fingers, cancelling, submitting and handlers that misbehave.
 */
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct PressSpy : Component, PressHandler {
    explicit PressSpy(Calls& calls) : Seen(calls) {}
    void OnPointerDown(const PointerEvent&) override { Seen.push_back("down"); }
    // Tells apart an up that comes because a drag began from a plain release.
    void OnPointerUp(const PointerEvent& pointer) override { Seen.push_back(pointer.Dragging ? "up dragging" : "up"); }
    void OnPointerClick(const PointerEvent&) override { Seen.push_back("click"); }
    void OnPointerExit(const PointerEvent&) override { Seen.push_back("exit"); }
    void OnSubmit() override { Seen.push_back("submit"); }
    Calls& Seen;
};

struct DragSpy : Component, DragHandler {
    explicit DragSpy(Calls& calls) : Seen(calls) {}
    void OnBeginDrag(const PointerEvent&) override { Seen.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { Seen.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { Seen.push_back("end"); }
    Calls& Seen;
};

// Runs a chosen action in the midst of a release, to see whether the router copes with what it
// does.
struct Saboteur : Component, PressHandler {
    explicit Saboteur(std::function<void()> act) : Act(std::move(act)) {}
    void OnPointerUp(const PointerEvent&) override { Act(); }
    std::function<void()> Act;
};

struct InputRouterTest : UiStage {
    InputRouterTest() {
        // Key reaches 100 to either side of the origin, so 90 is on it and 110 is off. The image
        // that is hit is its child Icon, while the handlers sit on Key or above. Cover starts
        // inactive and is out of the way until a test turns it on.
        Show(R"([{"name": "List", "children": [
                   {"name": "Key", "UiRect": {"Size": 200}, "children": [{"name": "Icon", "Image": {}}]}]},
                 {"name": "Cover", "active": false, "Image": {}}])");
        Named("Key").Add<PressSpy>(Seen);
    }
    Calls Take() { return std::exchange(Seen, {}); }

    Calls Seen;
};

TEST_F(InputRouterTest, ClicksOnlyWhenReleasedWherePressed) {
    Down({0, 0});
    Up({90, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click", "exit"));
    Down({0, 0});
    Up({110, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "exit", "up"));
    // A press that began outside gives no down, up or click when it ends on the node; just the
    // exit arrives.
    Down({110, 0});
    Up({0, 0});
    EXPECT_THAT(Take(), ElementsAre("exit"));
}

TEST_F(InputRouterTest, AParentTakesThePressOnceItMovesPastTheThreshold) {
    Named("List").Add<DragSpy>(Seen);
    Down({0, 0});
    Up({InputRouter::DragThreshold - 1, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click", "exit"));
    Down({0, 0});
    // Exactly the threshold is enough to start a drag. Key loses its press with "up dragging"
    // before List hears "begin", and coming back to the start does not bring the click back.
    Move({InputRouter::DragThreshold, 0});
    Up({0, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "up dragging", "begin", "drag", "drag", "end", "exit"));
}

TEST_F(InputRouterTest, ANodeThatIsDraggedItselfKeepsThePressButIsNotClicked) {
    Named("Key").Add<DragSpy>(Seen);
    Down({0, 0});
    Up({50, 0});
    // With both handlers on one node the press is kept, so its up waits until the release, and it
    // lies between the last drag and the end.
    EXPECT_THAT(Take(), ElementsAre("down", "begin", "drag", "up dragging", "end", "exit"));
}

TEST_F(InputRouterTest, IgnoresASecondFingerAndNeverClicksOnCancel) {
    Down({0, 0});
    // The 1 marks a second pointer, whose down and up leave no trace in the list.
    Send({Kind::Down, {5, 5}, 1});
    Send({Kind::Up, {5, 5}, 1});
    Send({Kind::Cancel});
    // The cancel has already ended the press, so this release finds nothing to do.
    Up({0, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "up", "exit"));
}

TEST_F(InputRouterTest, SubmitReachesTheLastPressedNodeUnlessItIsCovered) {
    Send({Kind::Submit});
    Tap({0, 0});
    Send({Kind::Submit});
    Named("Cover").SetActive(true);
    Send({Kind::Submit});
    // Three submits, one call: the first came before any press, and the last found the node under
    // Cover.
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click", "exit", "submit"));
}

TEST_F(InputRouterTest, OutlivesHandlersThatThrowOrDestroyTheirNode) {
    auto& saboteur = Named("Key").Add<Saboteur>([] { throw std::runtime_error("broken"); });
    Tap({0, 0});
    // The spy still gets its up and its click although the other handler on the node throws; the
    // exception ends up in the log.
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click", "exit"));
    EXPECT_EQ(TakeLog(LogKind::Exception).size(), 1u);

    // The node is gone in the middle of its own release, so no click or exit follows, and the
    // submit and the tap afterwards reach nobody.
    saboteur.Act = [&] { Named("Key").Destroy(); };
    Tap({0, 0});
    Send({Kind::Submit});
    Tap({0, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
}

} // namespace

} // namespace cinderline
