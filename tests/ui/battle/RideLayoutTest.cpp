#include "data/LoadManager.h"
#include "data/records/CarriageData.h"
#include "data/records/EnemyData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "ui/Layout.h"
#include "ui/MainScene.h"
#include "world/enemies/Enemy.h"
#include "world/scenery/FollowCamera.h"
#include "world/train/Train.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

// Every raider that chases the train comes in clear of the HUD and rides where it is seen whole: ground raiders and
// bosses above the ability buttons, fliers under the top bar, and a boss that has caught up with the locomotive inside
// the view that looks at the rear, behind every locomotive with every number of cars it can pull.

namespace cinderline {
namespace {

/// A ride's random lanes lie this far apart, in four steps.
constexpr float LaneStep = 20;
constexpr int LastLane = 3;
/// A boss within this of the locomotive's ground point keeps pace with it.
constexpr float Abreast = 30;
/// Long enough for the slowest boss to come up from behind the longest train.
constexpr double BossPatience = 20;
constexpr double RaiderSettle = 8;
constexpr double CameraPatience = 10;
/// A raider may pass this long under a HUD element on its way in.
constexpr double MostUnderHud = 1;
/// How often a ride looks where its raiders are: often enough against that second.
constexpr double LookEvery = 0.1;

/// A strong locomotive with `cars` strong cars and nothing mounted: the raiders ride on unhurt, and the train lasts.
std::string UnarmedRecord(const std::string& locomotive, int cars) {
    std::string items = fmt::format(R"({{"Id": 1000, "Type": 1000, "DataId": "{}", "Level": 5}})", locomotive);
    std::string parts = R"({"Id": 1000, "Weapons": {}})";
    for (int car = 0; car < cars; ++car) {
        items += fmt::format(R"(, {{"Id": {}, "Type": 2000, "DataId": "Bastion", "Level": 5}})", 2000 + car);
        parts += fmt::format(R"(, {{"Id": {}, "Weapons": {{}}}})", 2000 + car);
    }
    return fmt::format(R"({{
  "Player": {{
    "PlayerName": "Rider",
    "Currencies": {{"Soft": 300, "Hard": 10, "Fuel": 5}},
    "FirstLaunch": "2027-01-01T12:00:00+00:00",
    "LaunchNumber": 3,
    "LastFuel": "2027-01-05T12:01:00+00:00",
    "TutorialStep": 1000,
    "CurrentGameLevel": 1,
    "Items": [{}],
    "GameLevels": [{{"Index": 1, "Enabled": true, "Complited": false, "Stars": 0}}],
    "Train": [{}]
  }},
  "Settings": {{"Game": 0}}
}})",
                       items, parts);
}

struct TrainLength {
    std::string Locomotive;
    int Cars = 0;
};

struct RideLayoutTest : MainScene {
    Train& TheTrain() { return *Ui().Game->Train(); }

    /// From the depot by the roadmap into the current level.
    void SetOff() {
        Tap("RoadmapButton");
        Wait(1);
        // A train short of guns is advised to arm first; the rider goes on all the same.
        if (Pressable("HelpEquipOk")) {
            Tap("HelpEquipOk");
            Wait(1);
            Tap("RoadmapButton");
            Wait(1);
        }
        Tap("PlayButton");
    }

    void EnterRide(const TrainLength& train) {
        if (Game) {
            Game->Quit();
            Game.reset();
        }
        EnterDepot(UnarmedRecord(train.Locomotive, train.Cars));
        SetOff();
        Wait(3);
        // The view waits at the start for the train to come up to it, and follows it from then on, as raiders come.
        for (double waited = 0; !Ui().NCamera->Follow; waited += FrameSeconds, Frame())
            ASSERT_LT(waited, CameraPatience) << "the view never took up the train";
        ASSERT_EQ(TheTrain().Carriages().size(), static_cast<std::size_t>(train.Cars) + 1);
    }

    /// Every locomotive with one car up to as many as it pulls, from the records that a ride has loaded.
    std::vector<TrainLength> EveryTrainLength() {
        EnterRide({"Pioneer", 1});
        std::vector<TrainLength> lengths;
        for (const TrainData* data : LoadManager::TrainsData())
            for (int cars = 1; cars <= data->maxCarriages; ++cars)
                lengths.push_back({data->dataId, cars});
        return lengths;
    }

    std::vector<std::string> EnemiesOf(auto&& kind) {
        std::vector<std::string> names;
        for (const EnemyData* data : LoadManager::EnemiesData())
            if (kind(data->enemyType))
                names.push_back(data->dataId);
        return names;
    }

    /// Hands a raider out of its pool and sets it on the train from its spawn point, as a wave does.
    Enemy& Unleash(const std::string& name) {
        const auto& all = LoadManager::EnemiesData();
        const auto data = std::ranges::find(all, name, &EnemyData::dataId);
        Enemy& enemy = *LoadManager::GetEnemy(name);
        LoadManager::Get(enemy, MakeItem(ItemType::Enemy, **data), nullptr, Ui().Game->CachedTransform());
        Carriage& target = enemy.FindTarget(TheTrain());
        enemy.GetNode().SetPosition(enemy.SubType() == EnemyType::Boss ? TheTrain().GetSpawnPoint(EnemyType::Boss)
                                                                       : target.GetSpawnPoint(enemy.SubType()));
        enemy.SetTarget(&TheTrain(), &target);
        return enemy;
    }

    /// Taps every weak spot that shows on a raider in sight, as a player does: a boss is broken no other way.
    void TapWeakSpots() {
        const Camera& camera = *Scene().Find<Camera>();
        for (Enemy* enemy : Scene().Root().GetAllInChildren<Enemy>())
            if (Node* spot = enemy->GetNode().IsActiveInTree() ? enemy->GetNode().Find("WeakSpot") : nullptr)
                if (const Node* marker = spot->Find("Marker"); marker && marker->IsActiveInTree())
                    TapAt(camera.WorldToScreen(marker->Position()));
    }

    /// What the raider draws of itself, on the screen, its smoke, glows and shots in flight aside.
    Rect OnScreen(const Enemy& enemy) { return OnScreen(enemy.Visual->GetNode()); }
    Rect OnScreen(const Node& body) {
        Rect world;
        for (const SpriteRenderer* sprite : body.GetAllInChildren<SpriteRenderer>())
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

    /// The graphics that these panels show now.
    std::vector<const Graphic*> Shown(std::initializer_list<const char*> panels) {
        std::vector<const Graphic*> shown;
        for (const char* panel : panels)
            for (const Graphic* graphic : Named(panel).GetAllInChildren<Graphic>())
                if (graphic->Visible && graphic->ShownColor().A > 0 && graphic->GetNode().IsActiveInTree())
                    shown.push_back(graphic);
        return shown;
    }

    /// The lowest edge of what stands along the top: the top bar's controls and panels, and the battle's progress bar
    /// under them.
    float TopBarBottom() {
        float bottom = ViewSize.y / 2;
        for (const Graphic* graphic : Shown({"TopPanel", "LevelScreen/Tracker"}))
            if (const auto* rect = graphic->GetNode().Get<UiRect>())
                // The shade across the whole width darkens the sky behind the bar; it is not the bar.
                if (rect->ScreenRect().Size().x < ViewSize.x)
                    bottom = std::min(bottom, rect->ScreenRect().Min.y);
        return bottom;
    }

    /// What the top bar, the progress bar and the ability buttons draw, each graphic apart.
    std::vector<Rect> HudElements() {
        std::vector<Rect> elements;
        for (const Graphic* graphic : Shown({"TopPanel", "LevelScreen/Tracker", "LevelScreen/AbilitiesPanel"}))
            if (const Rect rect = graphic->GetNode().ToWorld().Bounds(graphic->Area()); rect.Size().x < ViewSize.x)
                elements.push_back(rect);
        return elements;
    }

    /// A short stretch of the ride, added to the time of each rider that is then drawn under a HUD element.
    void RideOn(const std::vector<Enemy*>& riders, const std::vector<Rect>& hud, std::vector<double>& underHud) {
        Wait(LookEvery);
        for (std::size_t i = 0; i < riders.size(); ++i)
            if (std::ranges::any_of(hud, [&](const Rect& element) { return element.Overlaps(OnScreen(*riders[i])); }))
                underHud[i] += LookEvery;
    }

    float BehindLocomotive(const Enemy& enemy) {
        return TheTrain().CenterGroundPoint->Position().x - enemy.CenterGroundPoint->Position().x;
    }
    /// A boss keeps pace once it is abreast, which it judges before the train has made this frame's way.
    float CaughtUp() { return Abreast + TheTrain().Speed() * static_cast<float>(FrameSeconds); }

    /// Lets these raiders loose on the train that is riding, until they have come where they stay, and checks where
    /// they are.
    void CheckRide(const std::vector<std::string>& names) {
        const Rect buttons = Named("LevelScreen/AbilitiesPanel").Require<UiRect>().ScreenRect();
        const float topBar = TopBarBottom();
        ASSERT_LT(buttons.Max.y, 0) << "the ability buttons stand in the lower half";
        ASSERT_GT(topBar, 0) << "the top bar stands in the upper half";

        std::vector<Enemy*> riders;
        for (const std::string& name : names)
            riders.push_back(&Unleash(name));
        // A boss turns the view to the rear, and has the length of the train to catch up with.
        // The HUD stands still through the ride.
        const std::vector<Rect> hud = HudElements();
        std::vector<double> underHud(riders.size());
        if (Enemy& boss = *riders.front(); boss.SubType() == EnemyType::Boss) {
            Ui().LookAtFast(static_cast<int>(TheTrain().Carriages().size()) - 1, &TheTrain().Carriages());
            for (double waited = 0; waited < BossPatience && std::abs(BehindLocomotive(boss)) > CaughtUp();
                 waited += LookEvery)
                RideOn(riders, hud, underHud);
        } else {
            for (double waited = 0; waited < RaiderSettle; waited += LookEvery)
                RideOn(riders, hud, underHud);
        }
        ASSERT_FALSE(TheTrain().IsBroken());

        const Rect view = Rect::Around(Vec2{0}, ViewSize);
        for (const Enemy* enemy : riders) {
            ASSERT_TRUE(enemy->IsFighting()) << enemy->Data().dataId;
            const Rect drawn = InFarthestLane(*enemy, OnScreen(*enemy));
            const std::string where = fmt::format("{} at {}", enemy->Data().dataId, Describe(drawn));
            const double hidden = underHud[std::ranges::find(riders, enemy) - riders.begin()];
            EXPECT_LE(hidden, MostUnderHud) << where << " came in under the HUD for " << hidden << " s";
            if (enemy->SubType() == EnemyType::Fly)
                EXPECT_LT(drawn.Max.y, topBar)
                    << where << " flies under the top bar or the progress bar, whose edge is at "
                    << ViewSize.y / 2 - topBar;
            else
                EXPECT_GT(drawn.Min.y, buttons.Max.y)
                    << where << " rides under the ability buttons at " << Describe(buttons);
            if (enemy->SubType() == EnemyType::Boss) {
                ASSERT_LE(std::abs(BehindLocomotive(*enemy)), CaughtUp()) << where << " has not caught up";
                EXPECT_TRUE(drawn.Min.x >= view.Min.x && drawn.Max.x <= view.Max.x)
                    << where << " stands partly out of the view";
            }
        }
    }
};

TEST_F(RideLayoutTest, EveryRaiderRidesClearOfTheBattleHud) {
    ASSERT_NO_FATAL_FAILURE(EnterRide({"Zephyr", 3}));
    const auto raiders = EnemiesOf([](EnemyType type) { return type != EnemyType::Boss && type != EnemyType::Block; });
    ASSERT_THAT(raiders, testing::SizeIs(testing::Ge(7)));
    CheckRide(raiders);
}

TEST_F(RideLayoutTest, ABossThatHasCaughtUpRidesInTheRearViewBehindEveryTrain) {
    const std::vector<TrainLength> lengths = EveryTrainLength();
    const auto bosses = EnemiesOf([](EnemyType type) { return type == EnemyType::Boss; });
    ASSERT_THAT(bosses, testing::SizeIs(4));
    ASSERT_THAT(lengths, testing::SizeIs(testing::Ge(3)));
    for (const TrainLength& train : lengths)
        // One at a time: together they would break the train before the last one has caught up.
        for (const std::string& boss : bosses) {
            SCOPED_TRACE(fmt::format("{} behind {} with {} cars", boss, train.Locomotive, train.Cars));
            ASSERT_NO_FATAL_FAILURE(EnterRide(train));
            CheckRide({boss});
        }
}

TEST_F(RideLayoutTest, OnceTheBossIsBrokenTheViewRidesOnWithTheTrainUntilTheWinPopup) {
    // The boss hunter has come as far as the first boss, with the train upgraded as a player's would be by then.
    std::ifstream in(std::filesystem::path(CINDERLINE_TESTS_DIR) / "play/records/bosshunter.json");
    EnterDepot(std::string{std::istreambuf_iterator<char>(in), {}});
    SetOff();
    const Rect view = Rect::Around(Vec2{0}, ViewSize);
    const auto trainSeen = [&] {
        Rect seen;
        for (const auto& part : TheTrain().Carriages())
            seen = Union(seen, OnScreen(part->GetNode()).Intersection(view));
        return seen;
    };
    for (double waited = 0; !Pressable("WinOk"); waited += FrameSeconds, Frame()) {
        ASSERT_LT(waited, 600) << "the boss level was not won";
        ASSERT_FALSE(Pressable("DefeatOk")) << "the boss level was lost";
        TapWeakSpots();
        if (Ui().Game->IsLevelLoaded() && Ui().NCamera->Follow) {
            ASSERT_FALSE(trainSeen().IsEmpty()) << "the train rode out of the view " << waited << " s in";
        }
    }
    EXPECT_GT(trainSeen().Size().x, ViewSize.x / 4) << "the win popup came up over empty land";
}

} // namespace
} // namespace cinderline
