/*
 * Plays a complete level and records what happened on the way. Fight builds the scene, puts the
 * train into it and steps frame by frame. The checkpoints that the train passes call Reached,
 * which spawns the waves, calls the enemies off and finally stops the train, while Play answers
 * each frame as a player would. The callbacks and Play write into the shared ride member, which
 * Fight returns as a copy for the tests to judge. Pooled objects must leave the level before it is
 * destroyed, because the second test compares node counts between two rides.
 */
#include "engine/animation/Animator.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/battle/UICarriagesPanel.h"
#include "ui/battle/UITracker.h"
#include "world/DamageSlot.h"
#include "world/Splash.h"
#include "world/WorldStage.h"
#include "world/effects/Effect.h"
#include "world/scenery/CheckPoint.h"
#include "world/scenery/FollowCamera.h"
#include "world/scenery/Parallax.h"

#include <map>

// A whole ride through the Canyon with the shipped templates, driven the way the game's controller drives a level.
// With CINDERLINE_SHOTS set to a folder, it leaves pictures of the fight there.

namespace cinderline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Wave {
    // Places the wave's checkpoint and also identifies the wave when that point is reached.
    // Distances must differ, or each of two points at the same place would spawn both waves.
    float Distance;
    std::vector<std::string> Enemies;
};

struct FightTest : WorldStage {
    // Shared by the train and the checkpoints, so that they lie on one line.
    static constexpr float TrainY = -120;
    static constexpr float SaveAt = 9000;
    static constexpr float BumpStopAt = 18000;
    static constexpr float EndAt = 20000;
    // Seconds of simulated time, turned into a number of frames by Fight.
    static constexpr float GivesUpAfter = 60;
    static constexpr std::uint64_t RideSeed = 7;
    static constexpr int EnemyLevel = 6;
    static constexpr int WeaponLevel = 5;
    static constexpr float LookSpeed = 6;

    /// What one ride saw.
    struct Ride {
        std::vector<CheckPointType> Reached;
        std::map<EnemyType, int> Broken;
        std::map<EnemyType, float> DamageDealt;
        float ArmorLost = 0;
        int FiresPutOut = 0;
        // Once set, these stay set for the rest of the ride, so an effect seen in a single frame
        // is enough.
        bool SawBurning = false, SawFrozen = false, SawStunned = false;
        std::string GateOnArrival;
    };

    /// The level's scene, which the game builds anew for every ride.
    Node& Build() {
        Node& level = Load(R"({"name": "Level", "children": [
            {"name": "View", "Camera": {}, "FollowCamera": {}},
            {"include": "landscapes/Canyon"},
            {"name": "Hud", "Canvas": {}, "children": [
                {"include": "ui/battle/CarriagesPanel"}, {"include": "ui/battle/Tracker"},
                {"include": "ui/battle/AbilitiesPanel"}, {"include": "ui/battle/AbilityDrop"}]}]})");
        Node& view = *level.Find("View");
        // Each background layer is given the view node before the ride starts.
        for (Parallax* layer : level.GetAllInChildren<Parallax>())
            layer->ReInit(&view);
        const auto checkPoint = [&](std::string_view name, float distance) {
            Node& point = Instantiate(Content.GetTemplate("checkpoints/" + std::string(name)), level);
            point.SetPosition({distance, TrainY});
            point.Require<CheckPoint>().OnTrigger = [this](CheckPoint& reached) { Reached(reached); };
        };
        // Lies behind the train, which starts at 0, so it is not among the points reached.
        checkPoint("Start", -1400);
        for (const Wave& wave : waves)
            checkPoint("Spawn", wave.Distance);
        checkPoint("Save", SaveAt);
        checkPoint("BumpStop", BumpStopAt);
        checkPoint("CanyonStation", EndAt);
        // Relies on the station being the last checkpoint added. One created after it would be
        // taken for the station.
        station = level.GetAllInChildren<CheckPoint>().back();
        return level;
    }

    Ride Fight() {
        // A test may ride twice in one fixture, so what the last ride left in these members is
        // cleared first.
        ride = {};
        dropped = 0;
        untilNextDrop = 0;
        Dice = Random{RideSeed}; // Each ride the same, down to the last hit.
        Node& level = Build();
        train =
            &TakeTrain("Pioneer", {"Gunwagon", "Coach"},
                       {{"TwinFlak", "Gatling"}, {"Cannon", "ArcCoil"}, {"Cabin", "Gatling", "Saloon"}}, WeaponLevel);
        // The train's parent is also where SpawnAgainst puts the enemies, so the train has to join
        // the level before the first wave.
        train->GetNode().SetParent(level);
        train->GetNode().SetPosition({0, TrainY});
        camera = &level.Find("View")->Require<FollowCamera>();
        camera->ReInit(train->CenterGroundPoint.Get());
        camera->AutoFollow = true;
        train->SetMoveState(true);
        // Reads the train's carriages for its panel, so it can only run once the train exists.
        SetUpHud(level);

        // Ends at the station or after 60 seconds. A ride that gets stuck thus returns with
        // checkpoints missing from its list and fails the test instead of hanging.
        for (int frame = 0; frame < GivesUpAfter * Fps && !Arrived(); ++frame) {
            const float before = Armor();
            Step();
            // Adds up only the falls, so armor that repairs bring back does not cancel earlier
            // losses.
            ride.ArmorLost += std::max(before - Armor(), 0.f);
            Play();
            carriagesPanel->SetStats(*train);
            // The position as a share of the whole way: 9000 of 20000 is 45 % of Full, the same
            // place as the save mark set in SetUpHud.
            tracker->SetValue(static_cast<int>(train->GetNode().Position().x * UIProgressBar::Full / EndAt));
            if (frame % 120 == 0)
                Shot(fmt::format("fight-{:04}", frame));
        }

        // Leaving the level, as the game does: everything goes back to its pool and the scene goes.
        train->RemoveCarriages();
        // Must come before the level is destroyed, since pooled enemies were placed under it and
        // would go with it.
        LoadManager::ReInit();
        enemies.clear();
        level.Destroy();
        // Gives whatever is still on its way back time to arrive, before the tests look at the
        // pools and count nodes.
        Run(2.5);
        return ride;
    }

    /// The battle screen, as the game sets it up for a level.
    void SetUpHud(Node& level) {
        carriagesPanel = level.GetAllInChildren<UICarriagesPanel>().at(0);
        carriagesPanel->ReInit();
        carriagesPanel->SetCarriages(train->Carriages(), 0, /*showArmor=*/true);
        tracker = level.GetAllInChildren<UITracker>().at(0);
        tracker->ReInit();
        // Uses the same scale as the train's own marker, so the two meet when the train reaches
        // the save point.
        tracker->SetSavePoints({static_cast<int>(SaveAt * UIProgressBar::Full / EndAt)});
        abilities = level.GetAllInChildren<UIAbilitiesPanel>().at(0);
        std::vector<ItemPtr> owned;
        for (const std::string ability : {"Fireball", "Iceball", "Lightning", "Repair", "Shield"}) {
            owned.push_back(ItemOf(ItemType::Ability, ability, 2));
            // The size after adding gives the ids 1 to 5, so the abilities can be told apart.
            owned.back()->Id = static_cast<int>(owned.size());
        }
        abilities->Set(owned, /*depot=*/false);
        // Not needed here, because DropDueAbilities applies the abilities directly.
        level.GetAllInChildren<AbilityDrop>().at(0)->SetEnabled(false);
    }

    void Reached(CheckPoint& point) {
        ride.Reached.push_back(point.Type());
        // The exact comparison below works because the checkpoint got its position from the very
        // same Distance value.
        const float x = point.GetNode().Position().x;
        if (point.Type() == CheckPointType::Spawn)
            for (const Wave& wave : waves)
                if (wave.Distance == x)
                    for (const std::string& enemy : wave.Enemies)
                        SpawnAgainst(enemy);
        if (point.Type() == CheckPointType::BumpStop) {
            // The handles of enemies that are gone test as empty and are skipped.
            for (const auto& enemy : enemies)
                if (enemy)
                    enemy->SetTarget(nullptr, nullptr);
            // Brings the view back to the locomotive, since a boss may have turned it to the rear.
            camera->FollowTarget(*train->CenterGroundPoint, LookSpeed);
            // The trigger comes 2000 units before the station, so the gate is still moving when
            // the train pulls in.
            station->Animator->SetTrigger("Open");
        }
        if (point.Type() == CheckPointType::End) {
            train->SetMoveState(false);
            // Read at the moment of arrival, because the gate's state changes as it goes on
            // opening.
            ride.GateOnArrival = station->Animator->StateName();
        }
    }

    /// As a wave does: vehicles and fliers come at a carriage, blocks and bosses at the train.
    void SpawnAgainst(const std::string& dataId) {
        Enemy& enemy = *LoadManager::GetEnemy(dataId);
        LoadManager::Get(enemy, ItemOf(ItemType::Enemy, dataId, EnemyLevel), nullptr, *train->GetNode().Parent());
        const EnemyType type = enemy.SubType();
        // A block is set against the locomotive, while the others, bosses included, pick their own
        // carriage.
        Carriage& target = type == EnemyType::Block ? *train : enemy.FindTarget(*train);
        // A single carriage knows no spawn point for a boss and would answer with zero, so the
        // train is asked for these two types.
        const bool fromTrain = type == EnemyType::Block || type == EnemyType::Boss;
        enemy.GetNode().SetPosition(fromTrain ? train->GetSpawnPoint(type) : target.GetSpawnPoint(type));
        enemy.SetTarget(train, &target);
        enemy.SetMapType(0);
        enemy.OnBroken = [this](Enemy& broken) { ++ride.Broken[broken.SubType()]; };
        // The type is captured by value, so every report is booked under the type that was
        // spawned.
        enemy.OnDamage = [this, type](float value) { ride.DamageDealt[type] += value; };
        train->AddTarget(enemy);
        // Kept as a handle, so that later loops can tell when the enemy is gone.
        enemies.emplace_back(&enemy);
        if (type == EnemyType::Boss) // The view turns to the rear, where bosses come from.
            camera->FollowTarget(*train->Carriages().back()->CenterGroundPoint, LookSpeed);
    }

    /// What a player does meanwhile: puts out fires, taps weak spots and drops abilities on the raiders.
    void Play() {
        for (const auto& carriage : train->Carriages())
            for (const auto& fire : carriage->DamageSlots)
                if (fire->CanClick()) {
                    fire->Click();
                    ++ride.FiresPutOut;
                }
        // Comes before the effects are read, so one that shows at once is noticed in the same
        // frame.
        DropDueAbilities();
        for (const auto& enemy : enemies)
            if (enemy && enemy->IsFighting()) {
                if (enemy->DamageSlot && enemy->DamageSlot->CanClick())
                    enemy->DamageSlot->Click();
                // Looks for the effect by its record id below the enemy's effect point.
                const auto has = [&](std::string_view effect) {
                    for (const Effect* shown : enemy->EffectPoint->GetAllInChildren<Effect>())
                        if (shown->DataId() == effect)
                            return true;
                    return false;
                };
                ride.SawBurning |= has("Burning");
                ride.SawFrozen |= has("Frozen");
                ride.SawStunned |= has("Stunned");
            }
    }

    /// One ability after another on the boss, once it has come up to the train.
    void DropDueAbilities() {
        static const std::string order[] = {"Fireball", "Iceball", "Lightning"};
        constexpr float Between = 1;
        // Clears out beaten enemies first, because the loop below uses each handle without testing
        // it.
        DropBeaten(enemies);
        // The order of the conditions matters. The countdown comes last, so it runs only while the
        // boss is within 1200 units and abilities remain. It starts at zero, so the first drop
        // falls in the first frame in reach and the others follow at least a second apart.
        for (const auto& enemy : enemies)
            if (enemy->SubType() == EnemyType::Boss && dropped < std::size(order) &&
                enemy->DistanceTo(train->CenterGroundPoint->Position()) < 1200 && (untilNextDrop -= DeltaTime()) <= 0) {
                // Moves on to the next ability while looking this one up. The result is used
                // unchecked, so every name in the order must be among those given to the panel.
                UIAbility& slot = **std::ranges::find(abilities->Abilities, order[dropped++],
                                                      [](const auto& slot) { return slot->Item()->DataId; });
                // On its body, where the player sees it: its ground point rides ahead, up by the locomotive.
                ApplySplash(*slot.Item(), enemy->EffectPoint->Position(), enemies);
                // Starts the cooldown by hand, since the splash was applied without going through
                // the slot.
                slot.CoolDown();
                untilNextDrop = Between;
            }
    }
    float DeltaTime() const { return World.Time().Delta; }

    // Only the last point reached counts, and the list is empty at the beginning of a ride.
    bool Arrived() const { return !ride.Reached.empty() && ride.Reached.back() == CheckPointType::End; }

    float Armor() const {
        float armor = 0;
        for (const auto& carriage : train->Carriages())
            armor += carriage->Armor();
        return armor;
    }

    // Holds five vehicles and fliers, one boss and one block, and the first test counts on these
    // numbers.
    std::vector<Wave> waves{
        {1400, {"Buggy", "Gyro", "Buggy"}}, {3000, {"Scorpion"}}, {4200, {"Barricade", "Halftrack", "Biplane"}}};
    Ride ride;
    Train* train = nullptr;
    FollowCamera* camera = nullptr;
    CheckPoint* station = nullptr;
    UICarriagesPanel* carriagesPanel = nullptr;
    UITracker* tracker = nullptr;
    UIAbilitiesPanel* abilities = nullptr;
    std::vector<Handle<Enemy>> enemies;
    std::size_t dropped = 0;
    float untilNextDrop = 0;
};

TEST_F(FightTest, TheTrainRidesPastItsCheckpointsWhileEveryKindOfRaiderClosesInTradesFireAndBreaks) {
    // Not const, because reading the maps with [] adds a zero for a type that was never recorded,
    // which then fails the check.
    Ride ride = Fight();

    EXPECT_THAT(ride.Reached, ElementsAre(CheckPointType::Spawn, CheckPointType::Spawn, CheckPointType::Spawn,
                                          CheckPointType::Save, CheckPointType::BumpStop, CheckPointType::End));
    for (const EnemyType type : {EnemyType::Vehicle, EnemyType::Fly, EnemyType::Block, EnemyType::Boss}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_GT(ride.DamageDealt[type], 0);
        EXPECT_GE(ride.Broken[type], 1);
    }
    // Three from the first wave and two from the last, so every one of them must have been broken.
    EXPECT_EQ(ride.Broken[EnemyType::Vehicle] + ride.Broken[EnemyType::Fly], 5);
    EXPECT_EQ(ride.GateOnArrival, "Opening") << "the bump stop opened the station's gate";
    EXPECT_GT(ride.ArmorLost, 0) << "the raiders fired back";
    EXPECT_GE(ride.FiresPutOut, 1);
    EXPECT_TRUE(ride.SawBurning);
    EXPECT_TRUE(ride.SawFrozen);
    EXPECT_TRUE(ride.SawStunned);
    EXPECT_THAT(OutOfPools(), IsEmpty());
}

TEST_F(FightTest, ASecondRideTakesEverythingFromThePoolsAndMakesNoNewNode) {
    Fight();
    // Counted after a first ride, which has filled the pools with all that such a ride needs.
    const int pooled = CountNodes(*LoadManager::Parent());
    const int all = CountNodes(Root());
    const Ride again = Fight();
    // Three spawn points, the save point, the bump stop and the end show that the second ride also
    // went the whole way.
    EXPECT_EQ(again.Reached.size(), 6u);
    EXPECT_EQ(CountNodes(*LoadManager::Parent()), pooled);
    // Counting from the root also catches nodes left behind outside the pools, such as parts of
    // the old level.
    EXPECT_EQ(CountNodes(Root()), all);
    EXPECT_THAT(OutOfPools(), IsEmpty());
}

} // namespace
} // namespace cinderline
