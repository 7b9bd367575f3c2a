/*
 * Plays the developer scene as a user would, through taps sent to the input router, and checks the
 * outcome on the nodes it finds by name. The constructor only instantiates the scene; the records
 * are loaded during the first frames, so both tests run for a while before they touch anything.
 * Tapping the ability's button arms it and shows the drop area, tapping the field drops it, and
 * tapping the button again disarms it.
 */
#include "data/LoadManager.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiRect.h"
#include "services/Tester.h"
#include "support/GameData.h"
#include "support/SilentAudio.h"
#include "support/UiStage.h"
#include "world/effects/Effect.h"
#include "world/enemies/Enemy.h"
#include "world/weapons/Weapon.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

/// The shipped developer scene, which loads the records itself, on a clean data folder.
struct TesterSceneTest : testing::Test, StageWith<UiArt, GameData, SilentAudio> {
    using StageWith::Run;

    TesterSceneTest() { Instantiate(Content.GetScene("tester"), Root()); }

    // The frame after the post lets the scene handle the event before the next one is sent, so a
    // tap takes two frames.
    void Send(InputEvent::Kind kind, Vec2 at) {
        World.System<InputRouter>().Post({kind, at});
        Step();
    }
    void Tap(Vec2 at) {
        Send(InputEvent::Kind::Down, at);
        Send(InputEvent::Kind::Up, at);
    }
    Vec2 CentreOf(std::string_view name) { return Root().Find(name)->Require<UiRect>().ScreenRect().Center(); }
    Node& DropArea() { return *Root().Find("DropArea"); }

    // The scene must hold a raider: at(0) throws when there is none.
    Enemy& Target() { return *Root().Find("Enemies")->GetAllInChildren<Enemy>().at(0); }
    std::vector<Effect*> Blasts() { return Root().Find("Effects")->GetAllInChildren<Effect>(); }
};

TEST_F(TesterSceneTest, TheGunTurnsOnTheRaiderAndTheArmedAbilityLandsWhereItIsDropped) {
    Run(0.5);
    ASSERT_TRUE(LoadManager::Inited());
    Weapon& gun = *Root().Find("Wagon")->GetAllInChildren<Weapon>().at(0);
    Enemy& raider = Target();
    const float full = raider.Armor();
    Run(4);
    EXPECT_TRUE(gun.IsShooting());
    EXPECT_LT(raider.Armor(), full);

    EXPECT_FALSE(DropArea().IsActive());
    Tap(CentreOf("Ability"));
    ASSERT_TRUE(DropArea().IsActive());
    EXPECT_TRUE(Root().Find("Armed")->Require<Image>().Visible);
    const float before = raider.Armor();
    // Taps are given in screen points, so the raider's place in the world goes through the camera
    // first.
    const Vec2 onTheRaider = Root().Find("Camera")->Require<Camera>().WorldToScreen(raider.EffectPoint->Position());
    Tap(onTheRaider);
    // A level-0 fireball burns 45, of which the halftrack's plating turns a quarter.
    EXPECT_LT(raider.Armor(), before - 30) << "the fireball lands at once";
    ASSERT_EQ(Blasts().size(), 1u);
    Run(2);
    const auto shown = raider.EffectPoint->GetAllInChildren<Effect>();
    // Other effects may hang on the same point, so the burn is picked out by its id.
    const auto burning = std::ranges::find(shown, "Burning", &Effect::DataId);
    ASSERT_NE(burning, shown.end());
    EXPECT_TRUE((*burning)->Visual->GetNode().IsActiveInTree()) << "it burns for four seconds";
    Tap(onTheRaider); // It stays armed.
    // The first blast is still showing after two seconds, so the new one makes two.
    EXPECT_EQ(Blasts().size(), 2u);

    Tap(CentreOf("Ability"));
    EXPECT_FALSE(DropArea().IsActive());
    EXPECT_FALSE(Root().Find("Armed")->Require<Image>().Visible);
    Run(3);
    EXPECT_TRUE(Blasts().empty()) << "each blast goes back to its pool after its time";
}

TEST_F(TesterSceneTest, ItNeverWritesThePlayersRecord) {
    Run(1);
    Tap(CentreOf("Ability"));
    Tap(CentreOf("DropArea"));
    // Leaves time for a save that is made late, after the ability has landed.
    Run(3);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path()))
        written.push_back(entry.path().filename().string());
    EXPECT_THAT(written, testing::IsEmpty());
}

} // namespace
} // namespace cinderline
