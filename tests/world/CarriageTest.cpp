/*
 * Checks the player's train: how it is put together, how a hit passes through shield, armor and
 * fire points, how repairs and breaking work, and how changes of carriage reach the player's
 * stored parts. The fixture takes a locomotive, at index 0, with one wagon behind it at index 1,
 * and the tests mostly strike through Hit and read the result back. The expected figures rest on
 * 400 armor for the locomotive and 300 for the wagon. Shields, extinguishers and blasts need Run
 * to make time pass, and a tutorial step has to be set before the hit that it influences.
 */
#include "data/records/CarriageData.h"
#include "world/DamageSlot.h"
#include "world/WorldStage.h"
#include "world/effects/Effect.h"
#include "world/train/Connector.h"

namespace cinderline {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;

struct CarriageTest : WorldStage {
    // The outer weapon list goes by carriage, the locomotive first, and each inner list by slot.
    CarriageTest() : train(TakeTrain("Pioneer", {"Gunwagon"}, {{"Gatling", "Cannon"}, {"Cannon", "Gatling"}})) {}

    // Looked up afresh at each call, because changing the train can put another carriage at index
    // 1.
    Carriage& Wagon() { return *train.Carriages().at(1); }
    void Hit(Carriage& carriage, float damage) {
        carriage.DoDamage(DamageType::Base, WeaponType::None, damage, true, carriage.EffectPoint.Get());
    }
    /// Which fire points burn, the lowest band first.
    std::vector<bool> Burning(const Carriage& carriage) {
        // A point counts as burning when it can be clicked, so one that is spent reads as false.
        std::vector<bool> burning;
        for (const auto& slot : carriage.DamageSlots)
            burning.push_back(slot->CanClick());
        return burning;
    }

    Train& train;
};

TEST_F(CarriageTest, TheTrainIsBuiltFromItsRecordsAndCoupledBehindTheLocomotive) {
    ASSERT_EQ(train.Carriages().size(), 2u);
    EXPECT_EQ(train.Speed(), 600);
    EXPECT_EQ(train.MaxArmor(), 400);
    EXPECT_EQ(Wagon().MaxArmor(), 300);
    // Coupling sets the wagon's origin on the root of the locomotive's connector.
    EXPECT_EQ(Wagon().GetNode().Position().x, train.CarriageConnector->Root->Position().x);
    EXPECT_GT(Wagon().Visual->SortingOrder(), train.Visual->SortingOrder());
    EXPECT_EQ(Wagon().WeaponSlots[1]->GetWeapon()->WType(), WeaponType::MachineGun);
    // Each slot takes its own class of gun: the locomotive's were offered the wrong way round.
    EXPECT_TRUE(train.WeaponSlots[0]->IsEmpty());
    EXPECT_TRUE(train.WeaponSlots[1]->IsEmpty());
    EXPECT_THAT(Wagon().GetWeaponSlotTypes(), ElementsAre(SlotType::A, SlotType::C));
}

TEST_F(CarriageTest, AShieldTakesHitsFirstAndShowsNoHitWhileItHolds) {
    Wagon().AddShield("ShieldDome", 50, 10);
    Hit(Wagon(), 30);
    EXPECT_EQ(Wagon().Shield(), 20);
    EXPECT_EQ(Wagon().Armor(), 300);
    // The 20 left in the shield absorb their part and the other 60 reach the armor: 300 becomes
    // 240.
    Hit(Wagon(), 80);
    EXPECT_EQ(Wagon().Shield(), 0);
    EXPECT_EQ(Wagon().Armor(), 240);
}

TEST_F(CarriageTest, ASecondShieldEndsWithTheFirst) {
    Wagon().AddShield("ShieldDome", 50, 1);
    Run(0.5);
    Wagon().AddShield("ShieldDome", 80, 5);
    // At 1.1 seconds the first shield's single second is over. Its end empties the second shield
    // too, though that was given five seconds, while the maximum of 80 stays.
    Run(0.6);
    EXPECT_EQ(Wagon().Shield(), 0);
    EXPECT_EQ(Wagon().MaxShield(), 80);
    Run(1.5); // Both routines have ended, and their domes are gone.
    EXPECT_TRUE(Wagon().EffectPoint->GetAllInChildren<Effect>().empty());
}

TEST_F(CarriageTest, OneFirePointCatchesFireForTheBandThatTheArmorFallsInto) {
    // Leaves 180 of 300. A fire lit in a higher band keeps burning as the armor falls further, so
    // the list fills from its end.
    Hit(Wagon(), 120); // 60 %
    EXPECT_THAT(Burning(Wagon()), ElementsAre(false, false, true));
    Hit(Wagon(), 60); // 40 %
    EXPECT_THAT(Burning(Wagon()), ElementsAre(false, true, true));
    Hit(Wagon(), 90); // 10 %
    EXPECT_THAT(Burning(Wagon()), ElementsAre(true, true, true));
    EXPECT_NE(Wagon().DamageSlots[0]->EffectPoint->GetAllInChildren<Effect>().size(), 0u);
}

TEST_F(CarriageTest, OneLargeHitLightsOnlyTheBandWhereItLands) {
    // Leaves 30 of 300, or 10 %. The two bands that were jumped over stay unlit, even after the
    // next hit.
    Hit(Wagon(), 270);
    EXPECT_THAT(Burning(Wagon()), ElementsAre(true, false, false));
    Hit(Wagon(), 5);
    EXPECT_THAT(Burning(Wagon()), ElementsAre(true, false, false));
}

TEST_F(CarriageTest, NothingCatchesFireInTheFirstTutorialBattle) {
    // Set before the hit, which would otherwise light the lowest fire point.
    StorageManager::Player().SetTutorialStep(9);
    Hit(Wagon(), 270);
    EXPECT_THAT(Burning(Wagon()), ElementsAre(false, false, false));
}

TEST_F(CarriageTest, PuttingOutAFireRepairsTheCarriageOnceTheExtinguisherHasPlayed) {
    int taps = 0;
    Wagon().OnExtinguisher = [&] { ++taps; };
    Hit(Wagon(), 180); // 40 %: fire point 1
    DamageSlot& fire = *Wagon().DamageSlots[1];
    fire.Click();
    // A second click while the extinguisher plays is ignored, so OnExtinguisher runs once.
    fire.Click();
    EXPECT_EQ(taps, 1);
    Run(1.0);
    EXPECT_EQ(Wagon().Armor(), 120);
    Run(0.2); // The extinguisher plays for 1.1 seconds; then 20 % of 300 comes back.
    EXPECT_EQ(Wagon().Armor(), 180);
    EXPECT_FALSE(fire.CanDamage());
    // Leaves 130 of 300, about 43 %, which would light this same point had it not been used.
    Hit(Wagon(), 50); // Back in its band, but it is spent.
    EXPECT_FALSE(fire.CanClick());
}

TEST_F(CarriageTest, RepairsAddAtLeastOneAndNeverMendABrokenCarriage) {
    Hit(Wagon(), 100);
    // Zero is raised to one: 200 becomes 201.
    Wagon().RepairArmor(0);
    EXPECT_EQ(Wagon().Armor(), 201);
    // A share of zero still restores 60, a fifth of the full 300, so 201 becomes 261.
    Wagon().RepairArmorPercent(0);
    EXPECT_EQ(Wagon().Armor(), 261);
    // Repairs stop at the maximum, however large the amount.
    Wagon().RepairArmor("RepairAura", 500, 1);
    EXPECT_EQ(Wagon().Armor(), 300);
    Hit(Wagon(), 1000);
    Wagon().RepairArmor(50);
    EXPECT_TRUE(Wagon().IsBroken());
}

TEST_F(CarriageTest, BurnLeavesThirtyPercentAndEveryFireWithoutItsMarker) {
    // Thirty percent of 300 is 90, and of 400 it is 120. The fires can be clicked although their
    // markers are hidden.
    train.BurnAll();
    EXPECT_EQ(Wagon().Armor(), 90);
    EXPECT_EQ(train.Armor(), 120);
    EXPECT_THAT(Burning(Wagon()), ElementsAre(true, true, true));
    EXPECT_FALSE(Wagon().DamageSlots[0]->Visual->GetNode().IsActive());
}

TEST_F(CarriageTest, BurnNeverRaisesArmorNorStandsABrokenCarriageUp) {
    // Leaves 50 of 400, already under the 120 that burning would leave, so the armor must stay at
    // 50.
    Hit(train, 350);
    Hit(Wagon(), 1000);
    ASSERT_TRUE(Wagon().IsBroken());
    train.BurnAll();
    EXPECT_EQ(train.Armor(), 50);
    EXPECT_THAT(Burning(train), Each(true));
    EXPECT_TRUE(Wagon().IsBroken());
    EXPECT_EQ(Wagon().Armor(), 0);
    EXPECT_THAT(Burning(Wagon()), Each(false));
}

TEST_F(CarriageTest, TheTrainCannotBeLostInTheTutorialButBreaksWholeAfterIt) {
    int breaks = 0;
    train.OnBreak.Add([&] { ++breaks; });
    StorageManager::Player().SetTutorialStep(40);
    // At this tutorial step the armor stops at 1 however hard the hit, so OnBreak is not raised
    // yet.
    Hit(train, 5000);
    EXPECT_EQ(train.Armor(), 1);

    StorageManager::Player().SetTutorialStep(50);
    Hit(train, 5000);
    // Hitting a train that is already broken must not raise OnBreak again.
    Hit(train, 5000);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(Wagon().IsBroken()); // Its armor stays; it breaks as a part of the train.
    Weapon& gun = *Wagon().WeaponSlots[0]->GetWeapon();
    Run(0.2);
    EXPECT_TRUE(gun.Visual->GetNode().IsActiveInTree());
    Run(1.0); // A third of the blast later the guns are wrecked.
    EXPECT_FALSE(gun.Visual->GetNode().Require<DrawGroup>().Visible);

    const float x = train.GetNode().Position().x;
    // A broken train ignores the order to move, so its position stays exactly the same.
    train.SetMoveState(true);
    Run(1);
    EXPECT_EQ(train.GetNode().Position().x, x);
}

TEST_F(CarriageTest, ChangingTheTrainKeepsItsListAndThePlayersPartsInStep) {
    // The player owns the coupled wagon and a spare one.
    const ItemPtr coupled = Wagon().GetItem();
    ASSERT_TRUE(StorageManager::SaveItem(coupled));
    // Enters the wagon as part 1, so that the stored list matches the live train before anything
    // changes.
    StorageManager::SaveTrainPartId(1, coupled->Id);
    const ItemPtr spare = ItemOf(ItemType::Carriage, "Gunwagon");
    ASSERT_TRUE(StorageManager::SaveItem(spare));
    // Reads the stored parts at every call, so each use sees the state after the latest change.
    const auto parts = [] {
        std::vector<int> ids;
        for (const TrainPart& part : StorageManager::Player().Train)
            ids.push_back(part.Id);
        return ids;
    };

    EXPECT_EQ(train.ChangeCarriage(0, spare->Id), 0) << "the locomotive is no carriage";
    EXPECT_EQ(train.ChangeCarriage(2, spare->Id), 0) << "there is no third part";
    EXPECT_TRUE(train.UpdateConnectors(true)); // Pioneer pulls two carriages, so one more fits.
    // The spare goes in directly behind the locomotive and pushes the coupled wagon to index 2.
    EXPECT_EQ(train.InsertCarriage(train, spare->Id), 1);
    EXPECT_THAT(parts(), ElementsAre(_, spare->Id, coupled->Id));
    EXPECT_EQ(train.Carriages().at(1)->GetItem(), spare);
    EXPECT_TRUE(spare->Used);

    // The empty id takes the carriage out. The result is 0 here as well, so 0 alone does not mean
    // that nothing changed.
    EXPECT_EQ(train.ChangeCarriage(1, Item::EmptyId), 0);
    EXPECT_EQ(train.Carriages().size(), 2u);
    EXPECT_EQ(Wagon().GetItem(), coupled);
    EXPECT_FALSE(spare->Used);
    EXPECT_THAT(parts(), ElementsAre(_, coupled->Id));
}

TEST_F(CarriageTest, SpawnLinesGiveFliersAboveAndVehiclesBelowAndNothingElse) {
    const Vec2 flier = Wagon().GetSpawnPoint(EnemyType::Fly);
    const Vec2 vehicle = Wagon().GetSpawnPoint(EnemyType::Vehicle);
    EXPECT_GT(flier.y, Wagon().GetNode().Position().y);
    EXPECT_LT(vehicle.y, Wagon().GetNode().Position().y);
    EXPECT_EQ(Wagon().GetSpawnPoint(EnemyType::Boss), Vec2{0});
    // A single carriage has no line for a boss and answers with the zero point. The train uses the
    // bottom left point of its wagon at the rear for bosses, and its own right point for blocks.
    EXPECT_EQ(train.GetSpawnPoint(EnemyType::Boss), Wagon().BottomLeftSpawn->Position());
    EXPECT_EQ(train.GetSpawnPoint(EnemyType::Block), train.RightSpawnPoint->Position());
}

} // namespace
} // namespace cinderline
