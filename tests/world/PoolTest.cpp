/*
 * Checks how pooled raiders are made, lent out, released and taken back, and how hits are counted
 * and spread over a train. The pool tests count the copies under LoadManager::Parent() before and
 * after spawning; a copy that is out has left that parent. A released copy goes back under it at
 * once but stays active for two seconds, so the tests run 2.1 seconds before they rely on it being
 * free.
 */
#include "world/WorldStage.h"

namespace cinderline {
namespace {

struct PoolTest : WorldStage {
    /// The copies of an enemy that wait in the pool.
    static std::vector<const Node*> CopiesOf(const std::string& dataId) {
        // The cast is to a reference, so an id whose record is no EnemyData throws instead of
        // giving an empty list.
        const TemplateRef& prefab = dynamic_cast<const EnemyData&>(*LoadManager::GetItemData(dataId)).prefab;
        std::vector<const Node*> copies;
        // Copies of different enemies wait under the same parent, so they are told apart by the
        // template they were made from.
        for (const auto& copy : LoadManager::Parent()->Children())
            if (copy->Source() == prefab)
                copies.push_back(copy.get());
        return copies;
    }
};

TEST_F(PoolTest, APoolHandsOutItsFirstFreeCopyAndGrowsByOneWhenNoneIsFree) {
    const std::size_t made = CopiesOf("Buggy").size();
    std::vector<Enemy*> out;
    // The <= asks for one more than the pool has: with 3 copies made, the fourth Spawn finds none
    // free and the pool has to add one.
    for (std::size_t i = 0; i <= made; ++i)
        out.push_back(&Spawn("Buggy", {0, -400}));
    EXPECT_EQ(CopiesOf("Buggy").size(), 0u) << "every copy is out, the new one too";
    for (Enemy* enemy : out)
        enemy->FreeObject();
    Run(2.1);
    EXPECT_EQ(CopiesOf("Buggy").size(), made + 1);
    EXPECT_EQ(LoadManager::GetEnemy("Buggy"), out.front()) << "the earliest free copy comes first";
}

TEST_F(PoolTest, APoolThatRanShortDoublesWhenTheWorldIsTakenBackAndNoneThatDidNot) {
    const std::size_t buggies = CopiesOf("Buggy").size();
    const std::size_t vultures = CopiesOf("Biker").size();
    for (std::size_t i = 0; i <= buggies; ++i)
        Spawn("Buggy", {0, -400});
    // With 3 copies at first, 4 are out here, and taking them back doubles the grown pool to 8,
    // not the first 3 to 6.
    LoadManager::ReInit();
    Run(2.1);
    const std::size_t grown = buggies + 1;
    EXPECT_EQ(CopiesOf("Buggy").size(), 2 * grown);
    EXPECT_EQ(CopiesOf("Biker").size(), vultures);
    // Nothing was spawned since the first call, which must have cleared the mark of the shortage,
    // or 8 would become 16.
    LoadManager::ReInit();
    Run(2.1);
    EXPECT_EQ(CopiesOf("Buggy").size(), 2 * grown) << "only a pool that ran short since grows";
}

TEST_F(PoolTest, AReleasedRaiderStaysTwoSecondsOfGameTimeAndLongerInAPause) {
    Enemy& buggy = Spawn("Buggy", {0, -400});
    buggy.FreeObject();
    EXPECT_EQ(buggy.GetItem(), nullptr) << "it is emptied at once";
    EXPECT_EQ(buggy.GetNode().Parent(), LoadManager::Parent());
    // Where it was made, and stays for those seconds: far below any view, which the camera only moves along.
    EXPECT_LT(buggy.GetNode().Position().y, -ViewSize.y);
    World.SetTimeScale(0);
    Run(5);
    EXPECT_TRUE(buggy.GetNode().IsActive());
    World.SetTimeScale(1);
    Run(1.9);
    EXPECT_TRUE(buggy.GetNode().IsActive());
    buggy.FreeObject(); // A second release only waits again.
    // 1.9 and 0.2 seconds make 2.1, just past the two. Had the second release started the wait
    // afresh, the copy would still be active here.
    Run(0.2);
    EXPECT_FALSE(buggy.GetNode().IsActive());
}

TEST_F(PoolTest, DamageBelowOneChangesNothingAndArmorNeverGoesBelowNothing) {
    Enemy& buggy = Spawn("Buggy", {0, -400});
    int broken = 0;
    buggy.OnBroken = [&](Enemy&) { ++broken; };
    buggy.DoDamage(DamageType::Base, WeaponType::None, 0, true, nullptr);
    buggy.DoDamage(DamageType::Base, WeaponType::None, -5, true, nullptr);
    EXPECT_EQ(buggy.Armor(), 60);
    buggy.DoDamage(DamageType::Base, WeaponType::None, 60, true, nullptr);
    EXPECT_EQ(buggy.Armor(), 0) << "a hit that leaves exactly nothing breaks it";
    buggy.DoDamage(DamageType::Base, WeaponType::None, 60, true, nullptr);
    EXPECT_EQ(buggy.Armor(), 0);
    // Leaves time for a second OnBroken, had the hit on the wreck raised one.
    Run(1);
    EXPECT_EQ(broken, 1);
}

TEST_F(PoolTest, HitsLandOnTheDamagePointsInTurnFromTheFirstAfterEachGivingOut) {
    Train& train = TakeTrain("Pioneer");
    ASSERT_EQ(train.DamagePoints.size(), 3u);
    // Four calls for three points, so the list also shows the turn wrapping round to the first.
    const auto turn = [&] {
        std::vector<const Node*> points;
        for (int i = 0; i < 4; ++i)
            points.push_back(&train.GetDamagePoint());
        return points;
    };
    const std::vector<const Node*> first{train.DamagePoints[0].Get(), train.DamagePoints[1].Get(),
                                         train.DamagePoints[2].Get(), train.DamagePoints[0].Get()};
    EXPECT_EQ(turn(), first);
    // After four calls the turn stands at the second point; without a reset here the next list
    // would begin with DamagePoints[1].
    train.ReInit(train.GetItem(), nullptr);
    EXPECT_EQ(turn(), first);
}

} // namespace
} // namespace cinderline
