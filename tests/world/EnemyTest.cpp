/*
 * Checks single enemies, mostly against a train of two parts: resistances, the rhythm of their
 * hits, status effects, breaking, weak spots, movement and choice of target. Where a fight is
 * needed, Beside places the enemy, gives it a target and sets the train moving. Hits then steps
 * the world itself and reads each blow from the fall in the train's armor. Time adds up within a
 * test, so the length of each run is chosen to fall just before or just after the event that it
 * checks.
 */
#include "world/DamageSlot.h"
#include "world/WorldStage.h"

namespace cinderline {
namespace {

struct EnemyTest : WorldStage {
    EnemyTest() : train(TakeTrain("Pioneer", {"Gunwagon"})) {}

    Carriage& Wagon() { return *train.Carriages().at(1); }
    /// Sets the enemy on `target` from `offset` beside its ground point, with the train under way.
    Enemy& Beside(const std::string& dataId, Carriage& target, Vec2 offset = {0, -250}, int level = 0) {
        Enemy& enemy = Spawn(dataId, target.CenterGroundPoint->Position() + offset, level);
        enemy.SetTarget(&train, &target);
        // Sets the train moving as well, so a test that needs it standing spawns its enemy
        // directly.
        train.SetMoveState(true);
        return enemy;
    }
    // Sums all carriages, so a blow counts wherever on the train it lands.
    float TrainArmor() const {
        float armor = 0;
        for (const auto& carriage : train.Carriages())
            armor += carriage->Armor();
        return armor;
    }
    /// The armor that the train loses at each hit over `seconds`.
    std::vector<float> Hits(double seconds) {
        std::vector<float> hits;
        // Compares the armor before and after each frame. Two blows in the same frame would
        // therefore merge into one entry.
        for (int frame = 0; frame < seconds * Fps; ++frame) {
            const float before = TrainArmor();
            Step();
            if (TrainArmor() < before)
                hits.push_back(before - TrainArmor());
        }
        return hits;
    }

    Train& train;
};

TEST_F(EnemyTest, ResistancesGoByDamageTypeAndThenByWeapon) {
    Enemy& gyro = Spawn("Gyro", {0, 500}, 20);
    std::vector<float> reported;
    gyro.OnDamage = [&](float value) { reported.push_back(value); };
    // The gyro resists a fifth of heavy gun fire, so 100 is reported as 80. The same gun with fire
    // damage is not reduced, which shows that the weapon's resistance applies to base damage.
    gyro.DoDamage(DamageType::Base, WeaponType::HeavyGun, 100, false, nullptr);
    gyro.DoDamage(DamageType::Base, WeaponType::MachineGun, 100, false, nullptr);
    gyro.DoDamage(DamageType::Fire, WeaponType::HeavyGun, 100, false, nullptr);
    EXPECT_THAT(reported, testing::ElementsAre(80, 100, 100));
    EXPECT_TRUE(gyro.IsBroken());
    gyro.DoDamage(DamageType::Base, WeaponType::None, 5, false, nullptr);
    EXPECT_EQ(reported.size(), 4u) << "a broken enemy still reports the hit";
    EXPECT_EQ(gyro.Armor(), 0);
}

TEST_F(EnemyTest, ItHitsOnceForEachAttackWhileInReach) {
    // The buggy makes its damage a second in three hits.
    const auto& data = dynamic_cast<const EnemyData&>(*LoadManager::GetItemData("Buggy"));
    ASSERT_EQ(data.aps, 3);
    Beside("Buggy", Wagon());
    // The first hit comes at once and the rest a third of a second apart. Seven fit, the last at
    // 2.0 seconds.
    const std::vector<float> landed = Hits(2.1);
    ASSERT_EQ(landed.size(), 7u);
    EXPECT_NEAR(landed.front(), static_cast<float>(data.dps.At(0)) / 3, 1e-3);
}

TEST_F(EnemyTest, WithNoAttacksASecondItHitsOnceASecondForItsWholeDamage) {
    // The fault was a division by zero. No shipped record has it, so this one is changed in memory.
    auto& data = const_cast<EnemyData&>(dynamic_cast<const EnemyData&>(*LoadManager::GetItemData("Buggy")));
    // Changes the loaded record itself, so it has to happen before the buggy is spawned.
    data.aps = 0;
    Beside("Buggy", Wagon());
    // One hit at the start, one after each full second: three in 2.5 seconds.
    const std::vector<float> landed = Hits(2.5);
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_FLOAT_EQ(landed.front(), static_cast<float>(data.dps.At(0)));
}

TEST_F(EnemyTest, AFreezeSlowsItsHitsByItsShareLessTheIceResistance) {
    // The barricade resists half of the cold: a 40 % freeze weakens its hits by 20 %.
    Enemy& barricade = Beside("Barricade", train, {300, 0});
    // Measured before the freeze as the yardstick. With no hit in this half second, at(0) throws
    // and the test fails.
    const float plain = Hits(0.5).at(0);
    barricade.FreezeObject("Frozen", 3, 40);
    // The freeze lasts 3 seconds, so it covers this whole measurement.
    const std::vector<float> frozen = Hits(1);
    ASSERT_FALSE(frozen.empty());
    EXPECT_NEAR(frozen.front(), plain * 0.8f, 1e-3);
}

TEST_F(EnemyTest, AFrozenVehicleFallsBehindAndAStunnedOneHitsNothing) {
    // Beside the middle of the wagon, where the hits it aims at land.
    const float middle = Wagon().EffectPoint->Position().x - Wagon().CenterGroundPoint->Position().x;
    Enemy& buggy = Beside("Buggy", Wagon(), {middle, -250});
    Run(1);
    buggy.FreezeObject("Frozen", 2, 50);
    const float gap = Wagon().CenterGroundPoint->Position().x - buggy.CenterGroundPoint->Position().x;
    // At a train speed of 600 the buggy makes 780, or 390 when half frozen, and 600 less 390 is
    // 210.
    Run(1); // Half of 130 % of the train's speed: it loses 210 units a second.
    EXPECT_NEAR(Wagon().CenterGroundPoint->Position().x - buggy.CenterGroundPoint->Position().x, gap + 210, 5);

    // The freeze runs out one second into this wait, so the stun is tested on its own.
    Run(2);
    buggy.StunObject("Stunned", 2);
    Run(0.2);
    // Ends 1.7 seconds after the stun began, inside its 2. The next run passes its end, after
    // which hits must land again.
    EXPECT_TRUE(Hits(1.5).empty());
    Run(0.5);
    EXPECT_FALSE(Hits(1).empty());
}

TEST_F(EnemyTest, BurningTakesItsShareOfTheFullArmorEverySecond) {
    Enemy& buggy = Spawn("Buggy", {0, -400});
    buggy.BurnObject("Burning", 3.5, 10);
    // Burns at 1, 2 and 3 seconds for a tenth of 60 each. Running past 3.5 shows that no fourth
    // burn follows.
    Run(4);
    EXPECT_EQ(buggy.MaxArmor(), 60);
    EXPECT_EQ(buggy.Armor(), 60 - 3 * 6);
}

TEST_F(EnemyTest, ABrokenEnemyIsReportedAThirdOfTheBlastLaterAndThenGoesBack) {
    Enemy& buggy = Spawn("Buggy", {0, -400});
    int broken = 0;
    buggy.OnBroken = [&](Enemy&) { ++broken; };
    buggy.DoDamage(DamageType::Base, WeaponType::None, 1000, true, nullptr);
    // A third of 1.5 seconds is 0.5, so this stops just short of the report and the next run just
    // after it.
    Run(0.4);
    EXPECT_EQ(broken, 0);
    Run(0.2); // The small blast lasts 1.5 seconds.
    EXPECT_EQ(broken, 1);
    // At 1.6 seconds the blast is over and the item is released, while the node is still shown.
    Run(1);
    EXPECT_EQ(buggy.GetItem(), nullptr);
    EXPECT_TRUE(buggy.GetNode().IsActiveInTree()) << "the wreck stays two seconds more";
    Run(2);
    EXPECT_FALSE(buggy.GetNode().IsActiveInTree());
}

TEST_F(EnemyTest, TheWeakSpotShowsBelowHalfArmorAndATapBreaksTheEnemy) {
    Enemy* buggy = nullptr;
    // Whether a buggy has a weak spot varies from one spawn to the next, so up to 30 are tried
    // until one has it.
    for (int tries = 0; tries < 30 && !buggy; ++tries) {
        Enemy& spawned = Spawn("Buggy", {0, -400});
        if (spawned.CanSelfDamage())
            buggy = &spawned;
        else
            spawned.FreeObject();
        // Outlasts the two seconds for which a wreck stays, before the next buggy is spawned.
        Run(2.1);
    }
    ASSERT_NE(buggy, nullptr);
    int criticals = 0;
    buggy->OnCriticalDamage = [&] { ++criticals; };
    DamageSlot& spot = *buggy->DamageSlot;
    // Leaves 40 of 60, still above half. The second hit leaves 20, and the spot can be clicked.
    buggy->DoDamage(DamageType::Base, WeaponType::None, 20, false, nullptr);
    EXPECT_FALSE(spot.CanClick());
    buggy->DoDamage(DamageType::Base, WeaponType::None, 20, false, nullptr);
    ASSERT_TRUE(spot.CanClick());
    spot.Click();
    EXPECT_EQ(criticals, 1);
    EXPECT_TRUE(buggy->IsBroken());
}

TEST_F(EnemyTest, NoWeakSpotShowsInTheFirstTutorialBattle) {
    StorageManager::Player().SetTutorialStep(9);
    // One buggy without a weak spot would prove little, since it may lack one anyway.
    for (int tries = 0; tries < 20; ++tries) {
        Enemy& buggy = Spawn("Buggy", {0, -400});
        EXPECT_FALSE(buggy.CanSelfDamage());
        buggy.FreeObject();
        Run(2.1);
    }
}

TEST_F(EnemyTest, ABlockLeftFarBehindHandsItselfBack) {
    Enemy& barricade = Beside("Barricade", train, {300, 0});
    // The train rides on past the block, which must still be in play at 3 seconds and handed back
    // by 5.5.
    Run(3);
    EXPECT_NE(barricade.GetItem(), nullptr);
    Run(2.5);
    EXPECT_EQ(barricade.GetItem(), nullptr);
}

TEST_F(EnemyTest, AVehicleCatchesUpWithItsTargetAndThenKeepsPace) {
    Enemy& buggy = Beside("Buggy", Wagon(), {-400, -260});
    const auto gap = [&] { return Wagon().CenterGroundPoint->Position().x - buggy.CenterGroundPoint->Position().x; };
    const float before = gap();
    Run(0.5); // 30 % faster than the train: 90 units closer in half a second.
    EXPECT_NEAR(before - gap(), 90, 3);
    // The buggy gains about 180 units a second, so the 400 it started behind are made up well
    // within this run.
    Run(3);
    const float abreast = gap();
    Run(0.5);
    EXPECT_NEAR(gap(), abreast, 1);
}

TEST_F(EnemyTest, ABossTakesTheNearestCarriageAndChangesItOnlyOnItsTimer) {
    // The train stands, so the boss overtakes its target well before the timer runs out.
    Enemy& scorpion = Spawn("Scorpion", Wagon().CenterGroundPoint->Position() + Vec2{-3000, -300});
    // The target is chosen once here, by distance, with the boss still 3000 units behind the
    // wagon.
    scorpion.SetTarget(&train, &scorpion.FindTarget(train));
    EXPECT_EQ(scorpion.Target(), &Wagon());
    // The boss is past the wagon by now but must keep it as its target. The change to the
    // locomotive, then nearer, falls between 4.8 and 5.2 seconds.
    Run(4.8);
    EXPECT_GT(scorpion.CenterGroundPoint->Position().x, Wagon().CenterGroundPoint->Position().x + 300);
    EXPECT_EQ(scorpion.Target(), &Wagon());
    Run(0.4);
    EXPECT_EQ(scorpion.Target(), &train);
}

TEST_F(EnemyTest, CallingEnemiesOffLetsThemCoastToAStop) {
    Enemy& buggy = Beside("Buggy", Wagon());
    Run(1);
    // Null for both train and carriage calls the enemy off. It may coast for a while, but after
    // 1.5 seconds it must not move at all.
    buggy.SetTarget(nullptr, nullptr);
    Run(1.5);
    const Vec2 stopped = buggy.GetNode().Position();
    Run(0.5);
    EXPECT_EQ(buggy.GetNode().Position(), stopped);
}

} // namespace
} // namespace cinderline
