/*
 * Checks how guns aim, choose targets, deal damage and handle their bolts. A test arms a gun,
 * spawns raiders, hands them over with AddTarget and lets time run; Hits then tells what really
 * reached a raider. Bolts hang under their gun's node while they are out, so BoltsOf finds them
 * there and comes back empty once they are in their pools.
 */
#include "world/WorldStage.h"
#include "world/weapons/BoltRocket.h"

namespace cinderline {
namespace {

struct WeaponTest : WorldStage {
    /// Counts the hits that an enemy takes, after its resistances.
    struct Hits {
        // The callback keeps a pointer to this object, so a Hits must not be copied or moved and
        // has to last as long as its enemy can be hit. It is assigned, not added: a second Hits on
        // the same enemy takes the place of the first.
        explicit Hits(Enemy& enemy) {
            enemy.OnDamage = [this](float value) { Values.push_back(value); };
        }
        std::vector<float> Values;
    };

    static std::vector<Bolt*> BoltsOf(Weapon& weapon) { return weapon.GetNode().GetAllInChildren<Bolt>(); }
};

TEST_F(WeaponTest, AGunTurnsToItsTargetBeforeItFiresAndThenHitsForItsDamagePerHit) {
    Weapon& cannon = Arm("Cannon", {0, 0}, 2);
    Enemy& gyro = Spawn("Gyro", {-500, 300}, 20);
    Hits hits(gyro);
    cannon.AddTarget(gyro);
    // Three frames are too few for the barrel to come round, so any hit by now was fired too
    // early.
    Step(3);
    EXPECT_TRUE(hits.Values.empty()) << "it fired before its barrel pointed at the target";
    Run(3);
    ASSERT_FALSE(hits.Values.empty());
    EXPECT_TRUE(cannon.IsShooting());
    // Level 2 deals 34 a second in two hits, less the flier's fifth against heavy guns.
    EXPECT_FLOAT_EQ(hits.Values.front(), 17 * 0.8f);
    const std::size_t count = hits.Values.size();
    Run(2);
    // Two hits a second make four in two seconds; one more or less depends on where in its rhythm
    // the count began.
    EXPECT_NEAR(static_cast<double>(hits.Values.size() - count), 4, 1);
}

TEST_F(WeaponTest, AGunLeavesAloneTheKindsOfEnemyThatItIsNotMadeFor) {
    Weapon& flak = Arm("TwinFlak", {0, 0});
    Enemy& buggy = Spawn("Buggy", {300, -100});
    Hits hits(buggy);
    flak.AddTarget(buggy);
    Run(3);
    EXPECT_TRUE(hits.Values.empty());
    EXPECT_FALSE(flak.IsShooting());
}

TEST_F(WeaponTest, ATargetOutOfRangeIsNeverHit) {
    Weapon& gatling = Arm("Gatling", {0, 0});
    // A buggy at {300, -100} does get hit by the same gun in the test of the broken gun, so it is
    // the distance that spares this one.
    Enemy& buggy = Spawn("Buggy", {2000, 0});
    Hits hits(buggy);
    gatling.AddTarget(buggy);
    Run(3);
    EXPECT_TRUE(hits.Values.empty());
}

TEST_F(WeaponTest, ASplashHitsThePrimaryTargetTwiceAndItsNeighboursOnce) {
    Weapon& pod = Arm("RocketPod", {0, 0});
    Enemy& first = Spawn("Buggy", {400, -200}, 20);
    Enemy& second = Spawn("Buggy", {480, -200}, 20);
    Hits firstHits(first);
    Hits secondHits(second);
    pod.AddTarget(first);
    pod.AddTarget(second);
    // Short of the time in which the first would break.
    Run(2.5);
    ASSERT_FALSE(secondHits.Values.empty());
    // A rocket gives its primary target a direct hit and the splash, and the neighbour 80 units
    // away the splash alone: three rockets make 6 hits and 3. The count is exact only while both
    // raiders stand.
    EXPECT_EQ(firstHits.Values.size(), 2 * secondHits.Values.size());
}

TEST_F(WeaponTest, AWindowCarriesPassengersAndNeverFights) {
    Weapon& cabin = Arm("Cabin", {0, 0}, 2);
    Enemy& buggy = Spawn("Buggy", {200, -100});
    Hits hits(buggy);
    cabin.AddTarget(buggy);
    Run(2);
    EXPECT_TRUE(cabin.IsWindow());
    // The window does not even keep the target that it was handed.
    EXPECT_EQ(cabin.TargetsCount(), 0);
    EXPECT_EQ(cabin.Passengers(), 4);
    EXPECT_TRUE(hits.Values.empty());
}

TEST_F(WeaponTest, ABrokenGunIsSilentAndHiddenUntilItIsGivenOutAgain) {
    Weapon& gatling = Arm("Gatling", {0, 0});
    Enemy& buggy = Spawn("Buggy", {300, -100});
    Hits hits(buggy);
    gatling.AddTarget(buggy);
    Run(2);
    ASSERT_TRUE(gatling.IsShooting());
    gatling.BreakObject();
    // Counted right after the break, so a single later hit would show.
    const std::size_t count = hits.Values.size();
    Run(2);
    EXPECT_EQ(hits.Values.size(), count);
    EXPECT_FALSE(gatling.IsShooting());
    EXPECT_FALSE(gatling.Visual->GetNode().Require<DrawGroup>().Visible);

    // The gun is brought back in place with its own item, without a trip through the pool.
    gatling.ReInit(gatling.GetItem(), nullptr);
    gatling.AddTarget(buggy);
    Run(2);
    EXPECT_GT(hits.Values.size(), count);
}

TEST_F(WeaponTest, EachKindOfBoltFliesFromTheMuzzleWhileItsGunShoots) {
    for (const std::string gun : {"Cannon", "ArcCoil", "RocketPod"}) {
        SCOPED_TRACE(gun);
        Weapon& weapon = Arm(gun, {0, 0});
        Enemy& buggy = Spawn("Buggy", {450, -150}, 20);
        weapon.AddTarget(buggy);
        Run(3);
        const std::vector<Bolt*> bolts = BoltsOf(weapon);
        ASSERT_FALSE(bolts.empty());
        EXPECT_TRUE(bolts.front()->IsShooting());
        EXPECT_TRUE(bolts.front()->Visual->GetNode().IsActiveInTree());
        weapon.FreeObject();
        buggy.FreeObject();
        Run(3);
        // The released gun is still there to be asked, since a release does not destroy it.
        EXPECT_TRUE(BoltsOf(weapon).empty()) << "the bolts went back to their pools with the gun";
    }
}

TEST_F(WeaponTest, ARocketHandedBackInFlightFliesAgainWhenItIsNextTaken) {
    Weapon& pod = Arm("RocketPod", {0, 0});
    // Sturdy enough to outlast both volleys.
    Enemy& buggy = Spawn("Halftrack", {450, -150}, 20);
    pod.AddTarget(buggy);
    Run(3);
    // at(0) throws if the gun has no bolt out, and the cast gives null if the bolt is of another
    // kind.
    auto* rocket = dynamic_cast<BoltRocket*>(BoltsOf(pod).at(0));
    ASSERT_NE(rocket, nullptr);
    ASSERT_TRUE(rocket->IsShooting());

    pod.FreeObject();
    // One frame is enough to stop the flight, and the next gun is armed straight after it, so
    // nothing of the broken-off flight may linger in the rocket.
    Step();
    EXPECT_FALSE(rocket->IsShooting());

    Weapon& again = Arm("RocketPod", {0, 0});
    again.AddTarget(buggy);
    Run(3);
    // Without this check the lines below could pass on a fresh rocket that was never interrupted.
    ASSERT_EQ(BoltsOf(again).at(0), rocket) << "the pool hands out its first free copy";
    EXPECT_TRUE(rocket->IsShooting());
    const Vec2 muzzle = again.AttackPoints.at(0)->Position();
    // IsShooting alone would also hold for a missile stuck at the muzzle; more than 10 units away
    // from it, the missile has really flown.
    EXPECT_GT(glm::distance(rocket->GetNode().Find("Missile")->Position(), muzzle), 10.f);
}

} // namespace
} // namespace cinderline
