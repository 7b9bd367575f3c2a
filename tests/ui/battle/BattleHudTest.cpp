/*
 * Loads the real UI templates through the fixture, drives them by their setters and by posted
 * pointer input, and checks the resulting layout, visibility and events. Widgets are read after a
 * frame has been stepped, so a change is followed by a step before its expectations. Input travels
 * through the world's InputRouter, not by calling widget handlers, which puts hit areas and event
 * wiring under test too. Callbacks append to local vectors or counters, so both the number and the
 * order of events can be compared.
 */
#include "data/records/AbilityData.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiRect.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/battle/UICarriagesPanel.h"
#include "ui/battle/UILevelAbility.h"
#include "ui/battle/UITracker.h"
#include "world/WorldStage.h"

// The battle screen's templates, each on a canvas of its own, with the game's art and a finger.
// With CINDERLINE_SHOTS set to a folder, it leaves a picture of them over a ride's first frame there.

namespace cinderline {
namespace {

using testing::ElementsAre;

// Pointer positions here are screen positions, taken from ScreenRect. The input helpers step the
// world themselves, so a test can read the outcome as soon as they return.
struct BattleHudTest : WorldStage {
    // Wraps the template in a canvas by an include, steps once so that the layout has run, then
    // returns the first T found below the canvas. A template without a T fails at at(0) instead of
    // yielding a bad reference.
    template <class T>
    T& Show(std::string_view templateName) {
        Node& canvas = Load(fmt::format(R"({{"Canvas": {{}}, "children": [{{"include": "{}"}}]}})", templateName));
        Step();
        return *canvas.GetAllInChildren<T>().at(0);
    }

    // Press and release go into separate frames, so the widgets live through a frame with the
    // finger down.
    void Tap(Vec2 at) {
        World.System<InputRouter>().Post({InputEvent::Kind::Down, at});
        Step();
        World.System<InputRouter>().Post({InputEvent::Kind::Up, at});
        Step();
    }
    void TapOn(const Node& node) { Tap(node.Require<UiRect>().ScreenRect().Center()); }
    // Ten moves of a tenth of the way each, one per frame. The last has i = 10 and lands on `to`,
    // so the release adds no jump. Dividing by 10.f matters: integer division would give 0 for the
    // first nine.
    void Drag(Vec2 from, Vec2 to) {
        World.System<InputRouter>().Post({InputEvent::Kind::Down, from});
        Step();
        for (int i = 1; i <= 10; ++i) {
            World.System<InputRouter>().Post({InputEvent::Kind::Move, glm::mix(from, to, i / 10.f)});
            Step();
        }
        World.System<InputRouter>().Post({InputEvent::Kind::Up, to});
        Step();
    }

    static float Width(const Node& node) { return node.Require<UiRect>().ScreenRect().Size().x; }
    // An image can be hidden by its own flag or by an inactive ancestor, so both are checked.
    static bool Shown(const Image& image) { return image.Visible && image.GetNode().IsActiveInTree(); }

    static ItemPtr Owned(const std::string& ability, int id) {
        ItemPtr item = ItemOf(ItemType::Ability, ability);
        item->Id = id;
        return item;
    }
};

TEST_F(BattleHudTest, TheCarriagesPanelShowsEachPartsArmorAndMarksOnlyAWreck) {
    Train& train = TakeTrain("Pioneer", {"Gunwagon", "Coach"});
    auto& panel = Show<UICarriagesPanel>("ui/battle/CarriagesPanel");
    panel.ReInit();
    // The locomotive counts as a part: with two cars there are three, which leaves the fourth
    // widget hidden.
    panel.SetCarriages(train.Carriages(), 0, /*showArmor=*/true);
    Step();
    std::vector<bool> shown;
    for (const auto& widget : panel.Carriages)
        shown.push_back(widget->GetNode().IsActiveInTree());
    EXPECT_THAT(shown, ElementsAre(true, true, true, false));

    UICarriage& wagon = *panel.Carriages[1];
    // Measured before any damage, so the later check for half needs no fixed pixel size from the
    // template.
    const float full = Width(wagon.ProgressBar->Bar1->GetNode());
    // The 150 is meant to take half of this wagon's armor; the expected bar width and the gradient
    // at 0.5 both rest on that, so a change to its armor data needs a new number here.
    train.Carriages()[1]->DoDamage(DamageType::Base, WeaponType::None, 150, false, nullptr);
    constexpr float Sliver = 0.8f;
    Carriage& coach = *train.Carriages()[2];
    // Leaves 0.8 of a point: with 200 armor, the damage would be 199.2. The bar is then expected
    // at zero width while the part is not broken, so a wreck can't be told from the bar alone.
    coach.DoDamage(DamageType::Base, WeaponType::None, static_cast<float>(coach.MaxArmor()) - Sliver, false, nullptr);
    panel.SetStats(train);
    Step();
    EXPECT_NEAR(Width(wagon.ProgressBar->Bar1->GetNode()), full / 2, 1);
    const Color half = wagon.ProgressBar->Bar1->GetNode().Require<Image>().Color;
    EXPECT_EQ(half, wagon.Gradient.At(0.5f));
    EXPECT_FALSE(wagon.Broken());
    EXPECT_FALSE(panel.Carriages[2]->Broken()) << "a sliver of armor is no wreck";
    EXPECT_EQ(Width(panel.Carriages[2]->ProgressBar->Bar1->GetNode()), 0);

    const Color fresh = panel.Carriages[0]->Gradient.At(1);
    EXPECT_GT(fresh.G, fresh.R) << "the train's full armor reads green, never like a raider's rust red";
    // Five points exceed the 0.8 left, which turns the sliver into a wreck.
    train.Carriages()[2]->DoDamage(DamageType::Base, WeaponType::None, 5, false, nullptr);
    panel.SetStats(train);
    Step();
    EXPECT_TRUE(panel.Carriages[2]->Broken());
    EXPECT_TRUE(Shown(*panel.Carriages[2]->Break));
}

TEST_F(BattleHudTest, InTheDepotTheCarriagesPanelPicksThePartToLookAt) {
    Train& train = TakeTrain("Pioneer", {"Gunwagon"});
    auto& panel = Show<UICarriagesPanel>("ui/battle/CarriagesPanel");
    std::vector<int> picked;
    panel.OnCarriageSelected.Add([&](int index) { picked.push_back(index); });
    panel.SetCarriages(train.Carriages(), 0, /*showArmor=*/false);
    Step();
    EXPECT_FALSE(panel.Carriages[0]->ProgressBar->GetNode().IsActiveInTree());
    TapOn(panel.Carriages[1]->GetNode());
    EXPECT_THAT(picked, ElementsAre(1));
    EXPECT_FALSE(panel.Carriages[0]->Selected());
    EXPECT_TRUE(panel.Carriages[1]->Selected());
}

TEST_F(BattleHudTest, AnAbilityIsArmedByOnePressDisarmedByTheNextAndCoolsDownInGameTime) {
    auto& panel = Show<UIAbilitiesPanel>("ui/battle/AbilitiesPanel");
    std::vector<std::string> armed;
    int resets = 0;
    panel.Select.Add([&](UIAbility& ability) { armed.push_back(ability.Title()); });
    panel.Reset.Add([&] { // As the game ends the aiming.
        ++resets;
        panel.ResetStates();
    });
    panel.Set({Owned("Fireball", 1), Owned("Lightning", 2)}, /*depot=*/false);
    Step();
    // The cast to a reference throws if the slot holds another kind of widget, so a wrong template
    // stops the test here.
    auto& fire = dynamic_cast<UILevelAbility&>(*panel.Abilities[0]);
    auto& light = dynamic_cast<UILevelAbility&>(*panel.Abilities[1]);
    EXPECT_EQ(panel.Abilities[4]->Face->Sprite, panel.Abilities[4]->Empty);
    EXPECT_EQ(panel.Abilities[4]->Item(), nullptr);

    TapOn(fire.GetNode());
    EXPECT_TRUE(fire.Pressed());
    EXPECT_TRUE(Shown(*fire.Press));
    TapOn(light.GetNode());
    EXPECT_FALSE(fire.Pressed());
    EXPECT_TRUE(light.Pressed());
    TapOn(light.GetNode());
    EXPECT_FALSE(light.Pressed());
    EXPECT_THAT(armed, ElementsAre("Fireball", "Lightning"));
    // Three taps give two armings and two resets, so events do not pair off one to a tap.
    EXPECT_EQ(resets, 2);
    TapOn(panel.Abilities[4]->GetNode()); // An empty slot arms nothing.
    EXPECT_EQ(armed.size(), 2u);
    Shot("hud-armed");

    // The fireball cools down for 14 seconds: the bar for 13.4, then three blinks.
    fire.CoolDown();
    Run(1);
    EXPECT_TRUE(fire.Locked());
    EXPECT_TRUE(fire.Lock->GetNode().IsActiveInTree());
    EXPECT_TRUE(fire.ProgressBar->GetNode().IsActiveInTree());
    TapOn(fire.GetNode());
    EXPECT_EQ(armed.size(), 2u) << "a cooling ability ignores presses";
    Shot("hud-cooling");
    World.SetTimeScale(0);
    // Twenty seconds is longer than the whole cooldown, so one that ignored the time scale would
    // have ended by now.
    Run(20);
    EXPECT_TRUE(fire.Locked()) << "a pause holds the cooldown";
    World.SetTimeScale(1);
    // With the 1 second run before the pause this makes about 13.6 seconds of game time: past the
    // bar's 13.4, short of the full 14. The bar is gone while the lock still holds.
    Run(12.6);
    EXPECT_FALSE(fire.ProgressBar->GetNode().IsActiveInTree());
    EXPECT_TRUE(fire.Locked());
    // Brings the total to about 14.1 seconds, just past the end.
    Run(0.5);
    EXPECT_FALSE(fire.Locked());
    TapOn(fire.GetNode());
    EXPECT_EQ(armed.size(), 3u);
}

TEST_F(BattleHudTest, TheTrackerMarksTheSavePointsAlongTheRide) {
    auto& tracker = Show<UITracker>("ui/battle/Tracker");
    tracker.ReInit();
    // Positions are percentages of the track: 25 should stand at 0.25 of its width and 60 at 0.60.
    // With two points given, the third marker stays hidden.
    tracker.SetSavePoints({25, 60});
    tracker.SetValue(50);
    Step();
    const Rect track = tracker.GetNode().Find("Track")->Require<UiRect>().ScreenRect();
    EXPECT_TRUE(Shown(*tracker.Points[0]));
    EXPECT_TRUE(Shown(*tracker.Points[1]));
    EXPECT_FALSE(Shown(*tracker.Points[2]));
    // Turns a marker's centre into a fraction of the track, from its left edge. On a track from
    // 100 to 500, a centre at 200 gives 0.25.
    const auto along = [&](const Image& marker) {
        return (marker.GetNode().Require<UiRect>().ScreenRect().Center().x - track.Min.x) / track.Size().x;
    };
    EXPECT_NEAR(along(*tracker.Points[0]), 0.25, 0.01);
    EXPECT_NEAR(along(*tracker.Points[1]), 0.60, 0.01);
    EXPECT_NEAR(Width(*tracker.GetNode().Find("Fill")), track.Size().x / 2, 1);
    const Vec2 marker = tracker.Points[0]->GetNode().Require<UiRect>().ScreenRect().Size();
    EXPECT_NEAR(marker.x, marker.y, 1) << "the markers keep their shape, whatever the bar's scale";
}

TEST_F(BattleHudTest, TheDropPointStaysOnTheRoadAndFiresWhereItIsLetGo) {
    auto& drop = Show<AbilityDrop>("ui/battle/AbilityDrop");
    std::vector<Vec2> drops;
    drop.Drag.Add([&](Vec2 at) { drops.push_back(at); });
    drop.SetEnabled(true);
    drop.SetPoint(240);
    Step();
    const Rect area = drop.GetNode().Require<UiRect>().ScreenRect();
    // Reads the position anew at each call, since every gesture moves the point.
    const auto point = [&] { return drop.Point->GetNode().Position(); };

    Tap(area.Center() + Vec2{300, 0});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0].x, area.Center().x + 300, 1);
    // The finger ends 200 above the area, but the point stops 50 below its top edge: with a top at
    // 100, a release at 300 leaves it at 50.
    Drag(area.Center(), {area.Center().x, area.Max.y + 200});
    EXPECT_NEAR(point().y, area.Max.y - 50, 1) << "a margin keeps the mark off the rails";
    // Leaves the area on both axes at once. Each is clamped on its own, and at this corner no
    // margin applies.
    Drag(area.Center(), area.Min - Vec2{300, 300});
    EXPECT_NEAR(point().x, area.Min.x, 1);
    EXPECT_NEAR(point().y, area.Min.y, 1);
    // One tap and two drags make three drops: a drag's ten moves report nothing, its release
    // reports once, even when it ends outside the area.
    EXPECT_EQ(drops.size(), 3u);
    EXPECT_EQ(drop.Point->GetNode().Require<UiRect>().ScreenRect().Size(), (Vec2{480, 160}));
}

} // namespace
} // namespace cinderline
