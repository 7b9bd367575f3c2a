/*
 * Starts the game anew for each train, measures the train in world space with its guns, and
 * projects that rectangle onto the screen in each view and for each part looked at. The result is
 * compared with the rectangles of what the depot screen and the top bar draw, and the depot's main
 * blocks are compared with one another. Trains come from save records put together here, so the
 * game must be torn down and entered again before the next one can be measured.
 */
#include "data/LoadManager.h"
#include "data/records/CarriageData.h"
#include "data/records/WeaponData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "ui/Layout.h"
#include "ui/MainScene.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

// Every locomotive, drawing from none to the most carriages, in each of the depot's four views and looked at part by
// part: the panels that edit the train never stand over it, nor over each other.

namespace cinderline {
namespace {

// The test walks this list, so a view that is not in it goes unchecked.
constexpr std::array Views{UICommand::ShowDepot, UICommand::ShowDepotCarriages, UICommand::ShowDepotWeapons,
                           UICommand::ShowDepotAbilities};

/// A record that owns the locomotive and the carriages, coupled in that order, and nothing mounted.
std::string RecordWith(const std::string& locomotive, const std::vector<std::string>& carriages) {
    // Starts from a complete record and replaces only the items and the train, so the rest of the
    // player's state stays valid.
    auto record = nlohmann::json::parse(VeteranRecord);
    auto& player = record["Player"];
    player["Items"] = nlohmann::json::array({{{"Id", 1000}, {"Type", 1000}, {"DataId", locomotive}}});
    player["Train"] = nlohmann::json::array({{{"Id", 1000}, {"Weapons", nlohmann::json::object()}}});
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        // An item and its place in the train share one id, so both lists must use the same number.
        // Two carriages get 2000 and 2001, clear of the locomotive's 1000.
        const int id = 2000 + static_cast<int>(i);
        player["Items"].push_back({{"Id", id}, {"Type", 2000}, {"DataId", carriages[i]}});
        player["Train"].push_back({{"Id", id}, {"Weapons", nlohmann::json::object()}});
    }
    return record.dump();
}

struct DepotLayoutTest : MainScene {
    Train& TheTrain() { return *Ui().Game->Train(); }

    /// What the train shows of itself in the world, its lights and smoke aside.
    Rect TrainInWorld() {
        Rect all;
        for (const auto& part : TheTrain().Carriages())
            for (const SpriteRenderer* sprite : part->GetNode().GetAllInChildren<SpriteRenderer>())
                if (sprite->Visible && !sprite->Additive && IsSeen(sprite->GetNode()))
                    all = Union(all, sprite->GetNode().ToWorld().Bounds(sprite->Bounds()));
        return all;
    }

    /// Every slot armed in turn with each gun that fits it, so that the tallest of them counts too.
    Rect TrainWithEachGun() {
        // Guns are split by the kind of slot they fit. Both lists need at least one gun if the
        // train has slots of that kind, because the index below is taken modulo the list's size.
        std::vector<const WeaponData*> roof;
        std::vector<const WeaponData*> hull;
        for (const WeaponData* weapon : LoadManager::WeaponsData())
            (weapon->stype == SlotType::A ? roof : hull).push_back(weapon);
        // The measure starts with the train as it stands, before the first gun goes on.
        Rect all = TrainInWorld();
        // Runs as many rounds as the longer list has guns, and the shorter one wraps round. With
        // five roof guns and three hull guns, the hull slots get 0, 1, 2, 0, 1.
        for (std::size_t round = 0; round < std::max(roof.size(), hull.size()); ++round) {
            for (const auto& part : TheTrain().Carriages())
                for (const auto& slot : part->WeaponSlots) {
                    const auto& fitting = slot->SType == SlotType::A ? roof : hull;
                    slot->Clear();
                    slot->Set(MakeItem(ItemType::Weapon, *fitting[round % fitting.size()]));
                }
            // Gives the newly mounted guns a frame to appear before they are measured. The guns of
            // the last round stay on the train afterwards.
            Frame();
            all = Union(all, TrainInWorld());
        }
        return all;
    }

    /// The depot's blocks that are shown now, each of which must have the room it stands in to itself.
    std::vector<std::pair<std::string, Rect>> BlocksShown() {
        std::vector<std::pair<std::string, Rect>> shown;
        // This list is kept by hand, so a new block has to be added to be checked. Blocks hidden
        // in the current view, themselves or through a parent, are left out.
        for (const char* name :
             {"LeftBack", "AbilityButton", "DepotAbilities", "MainBlock", "FastHint", "CarriageTile", "WeaponTile1",
              "WeaponTile2", "WeaponTile3", "WeaponTile4", "RoadmapButton", "ItemsPanel", "SubPanel", "SubSubPanel",
              "UpgradeButton", "EquipButton", "UnequipButton", "BuyButton"})
            if (const Node& node = Named(fmt::format("DepotScreen/{}", name)); node.IsActiveInTree())
                shown.emplace_back(name, node.Require<UiRect>().ScreenRect());
        return shown;
    }

    /// The rectangles of what the depot's screens and the top bar draw now.
    std::vector<std::pair<std::string, Rect>> PanelsShown() {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const char* screen : {"DepotScreen", "TopPanel"})
            for (const Graphic* graphic : Named(screen).GetAllInChildren<Graphic>()) {
                const Node& node = graphic->GetNode();
                // Counts only what can be seen: a fully clear graphic, such as one that merely
                // catches taps, may lie over the train.
                if (graphic->Visible && graphic->ShownColor().A > 0 && node.IsActiveInTree())
                    if (const auto* rect = node.Get<UiRect>())
                        shown.emplace_back(node.Name(), rect->ScreenRect());
            }
        return shown;
    }
};

TEST_F(DepotLayoutTest, NoPanelStandsOverAnyTrainInAnyView) {
    // The depot is entered once with the default record just to have the game data loaded. Ids are
    // copied out as strings, so the loop does not lean on those records while games come and go.
    EnterDepot();
    std::vector<std::pair<std::string, int>> locomotives;
    for (const TrainData* locomotive : LoadManager::TrainsData())
        locomotives.emplace_back(locomotive->dataId, locomotive->maxCarriages);
    std::vector<std::string> kinds;
    for (const CarriageData* carriage : LoadManager::CarriagesData())
        kinds.push_back(carriage->dataId);
    // Guards against a nearly empty table, with which the loops below would pass having checked
    // next to nothing.
    ASSERT_THAT(locomotives, testing::SizeIs(testing::Ge(3)));

    const Rect view = Rect::Around(Vec2{0}, ViewSize);
    for (const auto& [locomotive, most] : locomotives) {
        for (int count = 0; count <= most; ++count) {
            std::vector<std::string> carriages;
            // Shifting by the count varies which kinds ride together and in what order. With three
            // kinds, two carriages are kinds 2 and 0, and three are 0, 1 and 2.
            for (int i = 0; i < count; ++i)
                carriages.push_back(kinds[(i + count) % kinds.size()]);
            Game->Quit();
            Game.reset();
            EnterDepot(RecordWith(locomotive, carriages));
            const std::string train = fmt::format("{} + {}", locomotive, fmt::join(carriages, ", "));
            // The locomotive counts as a part as well, hence one more than the carriages. A record
            // that loaded only in part would stop the test here.
            ASSERT_EQ(static_cast<int>(TheTrain().Carriages().size()), count + 1) << train;
            // Measured once per train and used for all views, since between them the camera moves
            // and the train's world rectangle is taken to stay the same.
            const Rect world = TrainWithEachGun();
            for (const UICommand command : Views) {
                Ui().DoCommand(command, 0);
                // Lets the panels finish moving to the new view before their rectangles are read.
                Wait(1);
                // Part 0 is the first in the train, and the last index equals the carriage count,
                // so the bound is inclusive.
                for (int look = 0; look <= count; ++look) {
                    Ui().LookAtFast(look, &TheTrain().Carriages());
                    Ui().Game->UpdateLook();
                    Wait(0.5);
                    const Camera& camera = *Scene().Find<Camera>();
                    // Only the part of the train within the view matters; what runs off the screen
                    // cannot be covered by a panel.
                    const Rect seen =
                        Rect{camera.WorldToScreen(world.Min), camera.WorldToScreen(world.Max)}.Intersection(view);
                    // An empty rectangle would overlap nothing and let the checks below pass
                    // without meaning, so a train out of sight ends the test.
                    ASSERT_FALSE(seen.IsEmpty()) << train << " is out of sight, part " << look;
                    for (const auto& [name, rect] : PanelsShown())
                        EXPECT_FALSE(rect.Overlaps(seen))
                            << name << " at " << Describe(rect) << " stands over the " << train << " at "
                            << Describe(seen) << " in view " << static_cast<int>(command) << ", part " << look;
                    const auto blocks = BlocksShown();
                    for (auto a = blocks.begin(); a != blocks.end(); ++a)
                        for (auto b = std::next(a); b != blocks.end(); ++b)
                            EXPECT_FALSE(a->second.Overlaps(b->second))
                                << a->first << " and " << b->first << " overlap in view " << static_cast<int>(command);
                }
            }
        }
    }
}

} // namespace
} // namespace cinderline
