/*
 * Goes through the shipped records and puts the template of each through its paces: animators are
 * asked for the parameters the code sets, guns and raiders must be seen and heard to fight, and
 * effects must show and go away. The loops read their ids from LoadManager, so a new record is
 * tested without a change here. Objects are released or broken before the next record's turn, and
 * SCOPED_TRACE names the record that failed. The sound tests need HeardTest, which brings up the
 * services and their banks first.
 */
#include "data/records/CarriageData.h"
#include "data/records/EffectData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundEmitter.h"
#include "services/SoundManager.h"
#include "support/OutsideWorld.h"
#include "world/WorldStage.h"
#include "world/effects/Effect.h"
#include "world/visuals/SpineVisual.h"

// Every shipped template, put through what the code asks of it.

namespace cinderline {
namespace {

using TemplatesTest = WorldStage;

/// With the sound banks loaded, as the game has them before any battle.
struct HeardTest : WorldStage {
    // The banks load in a routine that advances with the frames, so a helper component carries it
    // while the constructor steps. The limit of 600 frames keeps a load that never finishes from
    // hanging the tests.
    HeardTest() {
        Load(R"({"include": "Services"})");
        Root().AddChild("Banks").Add<Component>().StartRoutine(SoundManager::Instance().LoadSoundBanks());
        for (int frame = 0; frame < 600 && !SoundManager::Inited(); ++frame)
            Step();
    }
    // The services lean on the platform, which goes first.
    ~HeardTest() override {
        // Members are destroyed before the base, so outside would be gone by the time WorldStage
        // clears its world. The tree is therefore emptied here, with one more frame while outside
        // is still there.
        World.Root().DestroyChildren();
        Step();
    }

    // As a member it exists before the constructor body loads the services that use it.
    OutsideWorld outside;
};

struct Parameter {
    std::string Name;
    ParameterKind Kind;
};

/// The animator parameters that the code sets on each kind of world object.
const std::vector<Parameter> PartParameters{{"idle", ParameterKind::Trigger},
                                            {"move", ParameterKind::Trigger},
                                            {"destroy", ParameterKind::Bool},
                                            {"holographic", ParameterKind::Bool}};
// A parameter is looked up by name and kind together: "move" is a Bool here but a Trigger on
// trains, carriages and raiders.
const std::vector<Parameter> GunParameters{{"move", ParameterKind::Bool},
                                           {"shooting", ParameterKind::Bool},
                                           {"holographic", ParameterKind::Bool},
                                           {"rotation", ParameterKind::Float}};
// A window neither turns nor fires, so it is not asked for "rotation" or "shooting".
const std::vector<Parameter> WindowParameters{{"move", ParameterKind::Bool}, {"holographic", ParameterKind::Bool}};
// The names must match those in the animators letter for letter, "freez" included.
const std::vector<Parameter> RaiderParameters{{"idle", ParameterKind::Trigger},   {"move", ParameterKind::Trigger},
                                              {"damage", ParameterKind::Trigger}, {"destroy", ParameterKind::Trigger},
                                              {"freez", ParameterKind::Bool},     {"holographic", ParameterKind::Bool},
                                              {"map", ParameterKind::Int}};

// A failed ASSERT leaves only this function, so the caller still goes on to the next record.
void ExpectAnswers(const BaseObject& object, const std::vector<Parameter>& parameters) {
    SCOPED_TRACE(object.GetNode().Name());
    ASSERT_NE(dynamic_cast<const SpineVisual*>(object.Visual.Get()), nullptr) << "a rig, posed by its animator";
    const auto& animator = object.Visual->GetNode().Require<Animator>();
    for (const Parameter& parameter : parameters)
        EXPECT_TRUE(animator.FindParameter(parameter.Name, parameter.Kind)) << parameter.Name;
}

TEST_F(TemplatesTest, EveryAnimatorAnswersEachParameterThatTheCodeSets) {
    for (const TrainData* data : LoadManager::TrainsData()) {
        Train& train = TakeTrain(data->dataId);
        ExpectAnswers(train, PartParameters);
        train.FreeObject();
    }
    for (const CarriageData* data : LoadManager::CarriagesData()) {
        Train& train = TakeTrain("Pioneer", {data->dataId});
        // The train is given one carriage, and it is found at index 1, because the first place in
        // the list is already taken.
        ExpectAnswers(*train.Carriages().at(1), PartParameters);
        // The carriage comes off before the train is released, so the next round starts from a
        // bare train again.
        train.RemoveCarriages();
        train.FreeObject();
    }
    for (const WeaponData* data : LoadManager::WeaponsData()) {
        Weapon& weapon = Arm(data->dataId, {0, 0});
        ExpectAnswers(weapon, weapon.IsWindow() ? WindowParameters : GunParameters);
        weapon.FreeObject();
    }
    for (const EnemyData* data : LoadManager::EnemiesData()) {
        Enemy& enemy = Spawn(data->dataId, {0, 0});
        ExpectAnswers(enemy, RaiderParameters);
        enemy.FreeObject();
    }
}

TEST_F(HeardTest, EveryGunIsSeenAndHeardToFireAtWhatItIsMadeFor) {
    for (const WeaponData* data : LoadManager::WeaponsData()) {
        if (data->wtype == WeaponType::Window)
            continue;
        SCOPED_TRACE(data->dataId);
        Weapon& gun = Arm(data->dataId, {0, 0});
        // A gun that can hit fliers among other kinds is tried on the flier only: the Blimp,
        // placed above the gun, where the Halftrack is placed below it.
        const bool flak = std::ranges::find(data->enemyTypes, EnemyType::Fly) != data->enemyTypes.end();
        // A target that lasts out the three seconds under any of the guns.
        Enemy& target = Spawn(flak ? "Blimp" : "Halftrack", {-400, flak ? 350.f : -250.f}, 20);
        gun.AddTarget(target);
        Run(3);
        EXPECT_TRUE(gun.IsShooting());
        // Unlike the EXPECTs, a failure here ends the whole test, since the next line would go
        // through an empty emitter.
        ASSERT_TRUE(gun.ShootEmitter);
        EXPECT_TRUE(gun.ShootEmitter->IsPlaying());
        EXPECT_LT(target.Armor(), target.MaxArmor());
        target.FreeObject();
        Run(0.5);
        EXPECT_FALSE(gun.ShootEmitter->IsPlaying()) << "it falls silent with nothing to fire at";
        gun.FreeObject();
        // With the half second above, the target has now been released for 2.5 seconds, longer
        // than the two that a released raider stays active.
        Run(2);
    }
}

TEST_F(HeardTest, EveryRaiderIsHeardComingShootingAndBreaking) {
    Train& train = TakeTrain("Pioneer", {"Gunwagon"});
    train.SetMoveState(true);
    for (const EnemyData* data : LoadManager::EnemiesData()) {
        SCOPED_TRACE(data->dataId);
        // The train keeps moving, so the place is worked out afresh for each raider, 200 units
        // ahead of the train's current centre.
        Enemy& enemy = Spawn(data->dataId, train.CenterGroundPoint->Position() + Vec2{200, 0});
        enemy.SetTarget(&train, &train);
        // A raider that cannot move needs no sound of coming.
        if (enemy.CanMove()) {
            ASSERT_TRUE(enemy.MoveEmitter);
            EXPECT_TRUE(enemy.MoveEmitter->IsPlaying());
        }
        Step(2);
        ASSERT_TRUE(enemy.ShootEmitter);
        EXPECT_TRUE(enemy.ShootEmitter->IsPlaying());
        // Far more than any armor here, so that one hit breaks the raider whatever its
        // resistances.
        enemy.DoDamage(DamageType::Base, WeaponType::None, 100000, true, nullptr);
        ASSERT_TRUE(enemy.BreakEmitter);
        EXPECT_TRUE(enemy.BreakEmitter->IsPlaying());
        Run(0.5);
        EXPECT_FALSE(enemy.ShootEmitter->IsPlaying()) << "a wreck holds its fire";
        // Gives the wreck time to go before the next raider comes.
        Run(5);
    }
}

TEST_F(TemplatesTest, EveryEffectShowsForItsTimeAndThenGoesBackToItsPool) {
    for (const EffectData* data : LoadManager::EffectsData()) {
        SCOPED_TRACE(data->dataId);
        const ShownEffect shown = ShownEffect::Show(data->dataId, *Field);
        Effect* effect = shown.Get();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->Visual->GetNode().IsActiveInTree());
        // An effect with a time of 2 is run for 2.1 seconds and must be over. One with a time of 0
        // or less has no end of its own, so it is run for ten and then hidden by hand.
        Run(data->time > 0 ? data->time + 0.1 : 10);
        if (data->time <= 0) {
            EXPECT_EQ(shown.Get(), effect) << "it stays until it is hidden";
            shown.Hide();
        }
        EXPECT_EQ(shown.Get(), nullptr);
        Run(1.1);
        // The handle is empty by now, so the node is reached through the pointer taken at the
        // start; the pooled effect still exists and is only inactive.
        EXPECT_FALSE(effect->GetNode().IsActiveInTree());
    }
}

} // namespace
} // namespace cinderline
