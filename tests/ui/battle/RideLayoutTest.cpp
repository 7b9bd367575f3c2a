#include "data/LoadManager.h"
#include "data/records/EnemyData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "ui/Layout.h"
#include "ui/MainScene.h"
#include "world/enemies/Enemy.h"
#include "world/train/Train.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

// Every raider that chases the train rides where it is seen whole: ground raiders and bosses above the ability
// buttons, fliers under the top bar, and a boss at the end of its approach inside the view that looks at the rear.

namespace cinderline {
namespace {

/// A ride's random lanes lie this far apart, in four steps.
constexpr float LaneStep = 20;
constexpr int LastLane = 3;

/// A strong locomotive with two cars, the most that two of the three locomotives pull, and nothing mounted: the raiders
/// ride on unhurt, and the train lasts. Behind the Zephyr's three cars the rear view cannot also hold a boss that has
/// caught up with the locomotive.
const char* const UnarmedRecord = R"({
  "Player": {
    "PlayerName": "Rider",
    "Currencies": {"Soft": 300, "Hard": 10, "Fuel": 5},
    "FirstLaunch": "2027-01-01T12:00:00+00:00",
    "LaunchNumber": 3,
    "LastFuel": "2027-01-05T12:01:00+00:00",
    "TutorialStep": 1000,
    "CurrentGameLevel": 1,
    "Items": [
      {"Id": 1000, "Type": 1000, "DataId": "Bulwark", "Level": 5},
      {"Id": 2000, "Type": 2000, "DataId": "Bastion", "Level": 5},
      {"Id": 2001, "Type": 2000, "DataId": "Bastion", "Level": 5}
    ],
    "GameLevels": [{"Index": 1, "Enabled": true, "Complited": false, "Stars": 0}],
    "Train": [{"Id": 1000, "Weapons": {}}, {"Id": 2000, "Weapons": {}}, {"Id": 2001, "Weapons": {}}]
  },
  "Settings": {"Game": 0}
})";

struct RideLayoutTest : MainScene {
    Train& TheTrain() { return *Ui().Game->Train(); }

    void EnterRide() {
        EnterDepot(UnarmedRecord);
        Tap("RoadmapButton");
        Wait(1);
        // The unarmed train is advised to arm first; the rider goes on all the same.
        if (Pressable("HelpEquipOk")) {
            Tap("HelpEquipOk");
            Wait(1);
            Tap("RoadmapButton");
            Wait(1);
        }
        Tap("PlayButton");
        Wait(3);
    }

    /// Hands a raider out of its pool and sets it on the train from its spawn point, as a wave does.
    Enemy& Unleash(const EnemyData& data) {
        Enemy& enemy = *LoadManager::GetEnemy(data.dataId);
        LoadManager::Get(enemy, MakeItem(ItemType::Enemy, data), nullptr, Ui().Game->CachedTransform());
        Carriage& target = enemy.FindTarget(TheTrain());
        enemy.GetNode().SetPosition(enemy.SubType() == EnemyType::Boss ? TheTrain().GetSpawnPoint(EnemyType::Boss)
                                                                       : target.GetSpawnPoint(enemy.SubType()));
        enemy.SetTarget(&TheTrain(), &target);
        return enemy;
    }

    /// What the raider draws of itself, on the screen, its smoke and glows aside.
    Rect OnScreen(const Enemy& enemy) {
        Rect world;
        for (const SpriteRenderer* sprite : enemy.GetNode().GetAllInChildren<SpriteRenderer>())
            if (sprite->Visible && !sprite->Additive && IsSeen(sprite->GetNode()))
                world = Union(world, sprite->GetNode().ToWorld().Bounds(sprite->Bounds()));
        const Camera& camera = *Scene().Find<Camera>();
        return {camera.WorldToScreen(world.Min), camera.WorldToScreen(world.Max)};
    }

    /// The same raider in its farthest lane from the train, which its ride may draw as well.
    static Rect InFarthestLane(const Enemy& enemy, Rect drawn) {
        const float trainY = enemy.Target()->CenterGroundPoint->Position().y;
        const float ownY = enemy.CenterGroundPoint->Position().y;
        const float farthest = enemy.Data().distanceY + LaneStep * LastLane;
        const bool above = enemy.SubType() == EnemyType::Fly;
        const float shift = above ? farthest - (ownY - trainY) : -(farthest - (trainY - ownY));
        drawn.Min.y += shift;
        drawn.Max.y += shift;
        return drawn;
    }

    /// The lowest edge of the top bar's controls and panels.
    float TopBarBottom() {
        float bottom = ViewSize.y / 2;
        for (const Graphic* graphic : Named("TopPanel").GetAllInChildren<Graphic>()) {
            const Node& node = graphic->GetNode();
            if (graphic->Visible && graphic->ShownColor().A > 0 && node.IsActiveInTree())
                if (const auto* rect = node.Get<UiRect>())
                    // The shade across the whole width darkens the sky behind the bar; it is not the bar.
                    if (rect->ScreenRect().Size().x < ViewSize.x)
                        bottom = std::min(bottom, rect->ScreenRect().Min.y);
        }
        return bottom;
    }

    /// Rides out with these raiders on the train until they have come where they stay, and checks where they are.
    void CheckRide(const std::vector<std::string>& names, double settle) {
        if (Game) {
            Game->Quit();
            Game.reset();
        }
        EnterRide();
        const Rect buttons = Named("LevelScreen/AbilitiesPanel").Require<UiRect>().ScreenRect();
        const float topBar = TopBarBottom();
        ASSERT_LT(buttons.Max.y, 0) << "the ability buttons stand in the lower half";
        ASSERT_GT(topBar, 0) << "the top bar stands in the upper half";

        std::vector<Enemy*> riders;
        for (const EnemyData* data : LoadManager::EnemiesData())
            if (std::ranges::find(names, data->dataId) != names.end())
                riders.push_back(&Unleash(*data));
        ASSERT_EQ(riders.size(), names.size());
        // A boss turns the view to the rear, and has the length of the train to catch up with.
        if (riders.front()->SubType() == EnemyType::Boss)
            Ui().LookAtFast(static_cast<int>(TheTrain().Carriages().size()) - 1, &TheTrain().Carriages());
        Wait(settle);
        ASSERT_FALSE(TheTrain().IsBroken());

        const Rect view = Rect::Around(Vec2{0}, ViewSize);
        for (const Enemy* enemy : riders) {
            ASSERT_TRUE(enemy->IsFighting()) << enemy->Data().dataId;
            const Rect drawn = InFarthestLane(*enemy, OnScreen(*enemy));
            const std::string where = fmt::format("{} at {}", enemy->Data().dataId, Describe(drawn));
            if (enemy->SubType() == EnemyType::Fly)
                EXPECT_LT(drawn.Max.y, topBar)
                    << where << " flies under the top bar, whose edge is at " << ViewSize.y / 2 - topBar;
            else
                EXPECT_GT(drawn.Min.y, buttons.Max.y)
                    << where << " rides under the ability buttons at " << Describe(buttons);
            if (enemy->SubType() == EnemyType::Boss) {
                EXPECT_TRUE(drawn.Min.x >= view.Min.x && drawn.Max.x <= view.Max.x)
                    << where << " stands partly out of the view";
            }
        }
    }
};

TEST_F(RideLayoutTest, EveryRaiderRidesClearOfTheBattleHudAndABossComesAlongsideInView) {
    EnterRide();
    std::vector<std::string> raiders;
    std::vector<std::string> bosses;
    for (const EnemyData* data : LoadManager::EnemiesData())
        if (data->enemyType == EnemyType::Boss)
            bosses.push_back(data->dataId);
        else if (data->enemyType != EnemyType::Block)
            raiders.push_back(data->dataId);
    ASSERT_THAT(raiders, testing::SizeIs(testing::Ge(7)));
    ASSERT_THAT(bosses, testing::SizeIs(4));
    CheckRide(raiders, 8);
    // One at a time: together they would break the train before the last one has caught up.
    for (const std::string& boss : bosses)
        CheckRide({boss}, 20);
}

} // namespace
} // namespace cinderline
