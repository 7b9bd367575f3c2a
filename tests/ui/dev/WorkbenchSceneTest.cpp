#include "engine/input/Keyboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/CanvasGroup.h"
#include "platform/UrlOpener.h"
#include "support/SilentAudio.h"
#include "support/UiStage.h"
#include "ui/dev/UIConsole.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::Contains;
using testing::Not;

// Keeps the addresses it is given and reports success, so a test can read what would have been
// opened without leaving the game.
struct Browser final : UrlOpener {
    bool Open(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

/// The shipped workbench scene, as `--scene workbench` opens it.
struct WorkbenchSceneTest : testing::Test, StageWith<UiArt, SilentAudio> {
    using StageWith::Run;

    WorkbenchSceneTest() {
        Instantiate(Content.GetScene("workbench"), Root());
        Step();
    }

    /// By its name, or a path of names such as "Stat/Value".
    Node& Named(std::string_view path) {
        Node* node = &Root();
        // Takes the path one name at a time, each looked up beneath the node found before.
        // "Stat/Value" gives "Stat" from 0 to 4, then "Value" from 5 to 10; start becomes 11, past
        // the length of 10, and the loop ends.
        for (std::size_t start = 0; node && start <= path.size();) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            node = node->Find(path.substr(start, slash - start));
            start = slash + 1;
        }
        return *Handle<Node>{node};
    }
    template <class T>
    T& The(std::string_view name) {
        return Named(name).Require<T>();
    }
    Vec2 CentreOf(std::string_view name) { return Named(name).Require<UiRect>().ScreenRect().Center(); }
    void Send(InputEvent::Kind kind, Vec2 at) {
        World.System<InputRouter>().Post({kind, at});
        Step();
    }
    void Tap(std::string_view name) {
        Send(InputEvent::Kind::Down, CentreOf(name));
        Send(InputEvent::Kind::Up, CentreOf(name));
    }
    std::string TextOf(std::string_view name) { return The<Text>(name).Markup(); }
    std::vector<std::string> ConsoleLines() {
        std::vector<std::string> lines;
        for (const Handle<Text>& line : UIConsole::Instance().Strings)
            lines.push_back(line->PlainText());
        return lines;
    }
    bool Shown(std::string_view name) { return Named(name).IsActiveInTree(); }

    // The recorder is declared before the provider that refers to it, so it is built first and
    // destroyed last. Both exist before the constructor's body instantiates the scene.
    Browser Urls;
    Provide<UrlOpener> ProvidedUrls{Urls};
};

TEST_F(WorkbenchSceneTest, StatPriceAndCooldownAnswerTheirButtons) {
    EXPECT_EQ(TextOf("Stat/Value"), "50");
    for (int press = 0; press < 3; ++press)
        Tap("StatDown");
    // Presses move the value by 25: 50, 25, 0, -25. Only the display stops at 0, which is why the
    // first press up still reads 0 and the second reads 25.
    EXPECT_EQ(TextOf("Stat/Value"), "0") << "-25 shows as 0";
    Tap("StatUp");
    EXPECT_EQ(TextOf("Stat/Value"), "0");
    Tap("StatUp");
    EXPECT_EQ(TextOf("Stat/Value"), "25");

    EXPECT_EQ(TextOf("Price"), "<sprite=0>1.200");
    Tap("NextPrice");
    EXPECT_EQ(TextOf("Price"), "<sprite=1>35");
    Tap("NextPrice");
    EXPECT_EQ(TextOf("Price"), "<sprite=1>2") << "fuel is priced with the hard icon";
    Tap("PriceShown");
    EXPECT_FALSE(Shown("Price"));
    EXPECT_FALSE(The<Image>("PriceBack").Visible);

    Button& fire = The<Button>("Fire");
    Tap("Fire");
    EXPECT_FALSE(fire.Interactable());
    EXPECT_TRUE(Shown("Rest"));
    // The button is still resting after 4.8 seconds and ready after 5.1 in all, which brackets the
    // end of the cooldown without relying on an exact frame.
    Run(4.8);
    EXPECT_FALSE(fire.Interactable());
    Run(0.3);
    EXPECT_TRUE(fire.Interactable());
    EXPECT_FALSE(Shown("Rest"));
    EXPECT_THAT(ConsoleLines(), Contains("Cooldown button: resting"));
}

TEST_F(WorkbenchSceneTest, TheJoysticksReadADragAndTheFixedOneReportsItsPress) {
    struct Case {
        const char* Stick;
        const char* Readout;
        const char* Pulled;
    };
    // The free stick snaps both axes to whole numbers; the fixed one only limits each.
    for (const Case& c : {Case{"Stick", "StickReadout/Value", "+1.00, +0.00"},
                          Case{"FixedStick", "FixedStickReadout/Value", "+0.80, +0.04"}}) {
        const Vec2 centre = CentreOf(std::string(c.Stick) + "/Ring");
        Send(InputEvent::Kind::Down, centre);
        // The finger ends 300 to the right and 4 up. The fixed stick cuts the first to +0.80 and
        // leaves the second at +0.04; scaling the whole pull down instead would have left about
        // +0.01.
        for (int step = 1; step <= 10; ++step)
            Send(InputEvent::Kind::Move, centre + Vec2{30.f * static_cast<float>(step), 4});
        EXPECT_EQ(TextOf(c.Readout), c.Pulled) << c.Stick;
        Send(InputEvent::Kind::Up, centre + Vec2{300, 4});
        EXPECT_EQ(TextOf(c.Readout), "+0.00, +0.00") << c.Stick;
    }
    EXPECT_THAT(ConsoleLines(), testing::IsSupersetOf({"Fixed joystick: pressed", "Fixed joystick: let go"}));
}

TEST_F(WorkbenchSceneTest, TheDragMarkShowsOnlyWhilePressedAndTheCreditOpensItsLink) {
    CanvasGroup& mark = The<CanvasGroup>("DragArea/Point");
    EXPECT_EQ(mark.Alpha, 0);
    const Vec2 centre = CentreOf("DragArea");
    Send(InputEvent::Kind::Down, centre);
    EXPECT_EQ(mark.Alpha, 1);
    // Five moves of 20 take the finger 100 to the right, and the mark must have followed it to
    // within one unit.
    for (int step = 1; step <= 5; ++step)
        Send(InputEvent::Kind::Move, centre + Vec2{20.f * static_cast<float>(step), 0});
    EXPECT_NEAR(Named("DragArea/Point").Require<UiRect>().ScreenRect().Center().x, centre.x + 100, 1);
    Send(InputEvent::Kind::Up, centre + Vec2{100, 0});
    EXPECT_EQ(mark.Alpha, 0);

    // The tap is placed by the bounds of the drawn text, 10 in from its right end, because the
    // link stands at the end of the line and the centre of the rectangle could miss it.
    const Rect line = Named("Credit").ToWorld().Bounds(The<Text>("Credit").InkArea());
    Send(InputEvent::Kind::Down, {line.Max.x - 10, line.Center().y});
    Send(InputEvent::Kind::Up, {line.Max.x - 10, line.Center().y});
    EXPECT_THAT(Urls.Opened, testing::ElementsAre("https://openfontlicense.org"));
}

TEST_F(WorkbenchSceneTest, TheEffectsPageShowsTheWorldPiecesAtWork) {
    Tap("PageSwitch");
    EXPECT_FALSE(Shown("ControlsPage"));
    ASSERT_TRUE(Shown("EffectsWorld"));
    EXPECT_GT(The<MeshRenderer>("Sorting/Front").Order, The<MeshRenderer>("Sorting/Back").Order);

    Run(1);
    EXPECT_FALSE(The<ParticleSystem>("Puffs").Particles().empty()) << "the chugs have emitted";
    Run(2);
    EXPECT_FALSE(Shown("Blast")) << "hidden once all three parts have stopped";
    Tap("BlastButton");
    EXPECT_TRUE(Shown("Blast"));

    Tap("FlareButton");
    Tap("FlareButton");
    EXPECT_EQ(Named("Flares").Children().size(), 2u);
    EXPECT_THAT(ConsoleLines(), Contains("Flares burning: 2"));
    // The flares burn out by themselves and leave no nodes behind, which also gives the Space
    // check below an empty count to start from.
    Run(4.2);
    EXPECT_TRUE(Named("Flares").Children().empty());

    ParticleSystem& dust = The<ParticleSystem>("Dust");
    EXPECT_FALSE(dust.IsEmitting());
    // Space also confirms the control pressed last, so the hint has the player tap beside the controls first.
    Tap("DustHint");
    World.System<Keyboard>().Press("Space");
    Send(InputEvent::Kind::Submit, {0, 0});
    EXPECT_TRUE(Named("Flares").Children().empty()) << "the flare button pressed last was left alone";
    World.System<Keyboard>().Release("Space");
    EXPECT_TRUE(dust.IsEmitting());
    std::set<std::string> masks;
    // The mask is noted before each of the 180 steps. The set drops repeats, so it ends up with
    // the masks the dust went through, however long each one lasted.
    for (int frame = 0; frame < 60 * 3; ++frame, Step())
        masks.insert(dust.Recipe.Mask.Name());
    EXPECT_EQ(masks, (std::set<std::string>{"ui/icons/soft", "ui/icons/hard", "ui/icons/fuel"}));
    EXPECT_FALSE(dust.IsEmitting());
    EXPECT_THAT(ConsoleLines(), Not(testing::IsEmpty()));

    Tap("PageSwitch");
    EXPECT_TRUE(Shown("ControlsPage"));
    EXPECT_FALSE(Shown("EffectsWorld"));
}

} // namespace
} // namespace cinderline
