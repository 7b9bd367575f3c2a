/*
 * Spawns an enemy from every enemy record in turn and checks that its armor bar starts full,
 * shrinks with the armor, keeps its colour and disappears once the armor is gone.
 */
#include "engine/render/SpriteRenderer.h"
#include "world/WorldStage.h"
#include "world/visuals/ProgressBar.h"

namespace cinderline {
namespace {

using ArmorBarTest = WorldStage;

// Red must exceed twice each other channel: 0.5 against 0.25 is not enough.
bool IsRustRed(Color colour) {
    return colour.R > 2 * colour.G && colour.R > 2 * colour.B;
}

TEST_F(ArmorBarTest, EveryRaiderWearsARustRedBarThatShrinksWithItsArmorAndGoesWithIt) {
    for (const EnemyData* data : LoadManager::EnemiesData()) {
        SCOPED_TRACE(data->dataId);
        Enemy& enemy = Spawn(data->dataId, {0, 0});
        ASSERT_TRUE(enemy.ArmorBar);
        const Node& bar = enemy.ArmorBar->Bar->GetNode();
        EXPECT_TRUE(enemy.ArmorBar->GetNode().IsActiveInTree());
        EXPECT_EQ(bar.LocalScale().x, 1);

        enemy.DoDamage(DamageType::Base, WeaponType::None, static_cast<float>(enemy.MaxArmor()) / 2, false, nullptr);
        EXPECT_NEAR(bar.LocalScale().x, 0.5, 0.01);
        // Samples both ends and the middle of the gradient.
        for (const float share : {0.f, 0.5f, 1.f})
            EXPECT_TRUE(IsRustRed(enemy.ArmorBar->Gradient.At(share))) << share;
        EXPECT_TRUE(IsRustRed(enemy.ArmorBar->Bar->Color));

        // A full bar's worth of damage on half the armor surely breaks it.
        enemy.DoDamage(DamageType::Base, WeaponType::None, static_cast<float>(enemy.MaxArmor()), false, nullptr);
        EXPECT_FALSE(enemy.ArmorBar->GetNode().IsActiveInTree());
        enemy.FreeObject();
    }
}

} // namespace
} // namespace cinderline
