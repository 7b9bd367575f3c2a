/*
 * Checks the depot's equipment lists and the train that equipping and unequipping builds, driving
 * the real game from a prepared saved game. A test looks at a part or selects its connector, then
 * equips or removes an item by its id, and compares the listed rows, the ids along the train and
 * the stored record. What is listed and where an item goes depend on the part looked at, so the
 * look is set before either is checked.
 */
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/WeaponData.h"
#include "game/VeteranRecord.h"
#include "support/GameRun.h"
#include "ui/UIController.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotScreen.h"
#include "ui/depot/UIItemV2.h"
#include "world/train/Carriage.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

#include <set>

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using namespace testing;

Player& ThePlayer() {
    return StorageManager::Player();
}

/// The veteran's start train, with a spare Zephyr (three carriages) and two spare carriages in the shed.
std::string Collector() {
    // Items are appended to the parsed record, whose own train uses ids 1000 and 2000, so the
    // spares take ids 1001 and 2001 to 2003.
    auto saved = nlohmann::json::parse(Veteran(R"("Soft": 50000, "Hard": 100, "Fuel": 5)"));
    auto& items = saved["Player"]["Items"];
    items.push_back({{"Id", 1001}, {"Type", 1000}, {"DataId", "Zephyr"}});
    items.push_back({{"Id", 2001}, {"Type", 2000}, {"DataId", "Coach"}});
    items.push_back({{"Id", 2002}, {"Type", 2000}, {"DataId", "Gunwagon"}});
    items.push_back({{"Id", 2003}, {"Type", 2000}, {"DataId", "Gunwagon"}});
    saved["Player"]["Level"] = 12;
    return saved.dump();
}

struct Catalogue : Test {
    Catalogue() { Begin(); }

    // Needed again after a restart, since the new game has to reach the depot and open its
    // carriage list once more.
    void Begin() {
        run.ToDepot();
        controller().DoCommand(UICommand::ShowDepotCarriages, 0);
        run.Step(3);
    }
    UIController& controller() { return *run.TheGame().Controller; }
    Game& game() { return run.TheGame(); }
    const Train& train() { return *game().Train(); }

    /// The depot's list as "Own DataId" and "Shop DataId", and " xN" for a stack of N alike.
    std::vector<std::string> Listed() {
        run.Step(3);
        std::vector<std::string> rows;
        // Rows without an item are skipped. An Id of 0 or less marks an entry that is not owned,
        // so a stack of two owned Gunwagons reads "Own Gunwagon x2".
        for (const UIItemV2* row : controller().DepotScreen->ItemsPanel->Rows())
            if (row->Item())
                rows.push_back(
                    fmt::format("{} {}{}", row->Item()->Id > 0 ? "Own" : "Shop", row->Item()->DataId,
                                row->Item()->FakeCount > 1 ? fmt::format(" x{}", row->Item()->FakeCount) : ""));
        return rows;
    }
    /// The parts' item ids, locomotive first.
    std::vector<int> PartIds() {
        std::vector<int> ids;
        for (const auto& part : train().Carriages())
            ids.push_back(part->GetItem()->Id);
        return ids;
    }
    /// Every mounted item, parts and weapons: none may be there twice.
    std::vector<int> Mounted() {
        std::vector<int> ids = PartIds();
        for (const auto& part : train().Carriages())
            for (const auto& slot : part->WeaponSlots)
                if (slot->GetWeapon())
                    ids.push_back(slot->GetWeapon()->GetItem()->Id);
        return ids;
    }
    void SelectConnectorOf(int part) {
        // The look has to be on the part first, as the connector selected is that of the part
        // looked at.
        controller().LookAtFast(part, &train().Carriages());
        game().ChangeSlotSelection(DepotState::Showcase, SlotType::C, true);
    }
    void Equip(int id) { game().EquipItem(ThePlayer().GetItem(id)); }

    GameRun run{Collector()};
};

TEST_F(Catalogue, AConnectorListsTheSpareCarriagesAndWhatIsStillForSale) {
    SelectConnectorOf(1);
    // Three Gunwagons are owned (maxCount 3): none is for sale, and the coupled one is not spare.
    EXPECT_THAT(Listed(),
                UnorderedElementsAre("Own Coach", "Own Gunwagon x2", "Shop Coach", "Shop Battery", "Shop Bastion"));
    // Looking at the carriage itself, not its connector, adds the coupled Gunwagon as a row of its
    // own beside the stack of two spares.
    controller().LookAtFast(1, &train().Carriages());
    game().UpdateLook();
    EXPECT_THAT(Listed(), UnorderedElementsAre("Own Gunwagon", "Own Gunwagon x2", "Own Coach", "Shop Coach",
                                               "Shop Battery", "Shop Bastion"))
        << "its own carriage and the two spares";

    controller().LookAtFast(0, &train().Carriages());
    game().UpdateLook();
    EXPECT_THAT(Listed(), UnorderedElementsAre("Own Pioneer", "Own Zephyr", "Shop Bulwark"));
}

TEST_F(Catalogue, ATrainBuiltSwappedAndRebuiltIsTheSameAfterARestart) {
    controller().LookAtFast(0, &train().Carriages());
    game().UpdateLook();
    Equip(1001);
    ASSERT_EQ(train().GetItem()->DataId, "Zephyr");
    SelectConnectorOf(1);
    Equip(2001);
    SelectConnectorOf(2);
    Equip(2002);
    const std::vector<int> built = PartIds();
    // Zephyr 1001 took the Pioneer's place ahead of Gunwagon 2000; then 2001 went behind part 1
    // and 2002 behind part 2.
    ASSERT_EQ(built, (std::vector<int>{1001, 2000, 2001, 2002}));

    // A third carriage does not fit behind the last: the view goes to the locomotive and nothing is coupled.
    SelectConnectorOf(3);
    Equip(2003);
    EXPECT_EQ(PartIds(), built);
    EXPECT_EQ(controller().LookIndex(), 0);

    controller().LookAtFast(0, &train().Carriages());
    game().UpdateLook();
    Equip(1000);
    EXPECT_EQ(PartIds(), (std::vector<int>{1000, 2000, 2001})) << "the Pioneer draws two carriages";
    // Carriage 2002 was left behind by the Pioneer, yet coming back to the Zephyr couples it again
    // without an Equip for it.
    Equip(1001);
    EXPECT_EQ(PartIds(), built);
    const std::vector<int> mounted = Mounted();
    // A set drops repeated ids, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(std::set<int>(mounted.begin(), mounted.end()).size(), mounted.size()) << "nothing mounted twice";

    run.Quit();
    run.Start();
    Begin();
    EXPECT_EQ(PartIds(), built);
    EXPECT_EQ(Mounted(), mounted);
    // Five items of the veteran's record and the four added by Collector.
    EXPECT_EQ(std::ssize(ThePlayer().Items), 9) << "no item lost";
}

TEST_F(Catalogue, UnequippingUncouplesTheLookedAtCarriageButNeverTheLocomotive) {
    controller().LookAtFast(1, &train().Carriages());
    game().UpdateLook();
    // The look stays on part 1, but with its connector selected the call below must change
    // nothing.
    SelectConnectorOf(1);
    game().UnequipItem(ThePlayer().GetItem(2000));
    EXPECT_EQ(PartIds(), (std::vector<int>{1000, 2000})) << "a selected connector is not a carriage to take off";

    controller().LookAtFast(1, &train().Carriages());
    game().UpdateLook();
    game().UnequipItem(ThePlayer().GetItem(2000));
    EXPECT_EQ(PartIds(), (std::vector<int>{1000}));
    EXPECT_FALSE(ThePlayer().GetItem(2000)->Used);
    game().UnequipItem(ThePlayer().GetItem(1000));
    EXPECT_EQ(PartIds(), (std::vector<int>{1000}));
}

TEST_F(Catalogue, AWeaponSlotListsOnlyWeaponsOfItsClassAndTheEmptyOneChecksNothing) {
    controller().DoCommand(UICommand::ShowDepotWeapons, 0);
    controller().LookAtFast(0, &train().Carriages());
    game().UpdateLook();
    const auto rows = Listed();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(rows, Not(IsEmpty()));
    for (const UIItemV2* row : controller().DepotScreen->ItemsPanel->Rows()) {
        if (row->Item()) {
            EXPECT_EQ(row->Item()->DataAs<WeaponData>()->stype, train().Carriages()[0]->WeaponSlots.front()->SType)
                << row->Item()->DataId;
        }
    }

    // Taking the weapon off stores the empty slot, and the list then checks nothing.
    const ItemPtr mounted = train().Carriages()[0]->WeaponSlots.front()->GetWeapon()->GetItem();
    // The pointer to the item is taken beforehand, since the slot holds no weapon after this and
    // the same item is mounted again below.
    game().UnequipItem(mounted);
    EXPECT_TRUE(train().Carriages()[0]->WeaponSlots.front()->IsEmpty());
    EXPECT_FALSE(mounted->Used);
    EXPECT_EQ(ThePlayer().GetPart(0).Weapons[0], Item::EmptyId);
    EXPECT_EQ(controller().DepotScreen->ItemsPanel->CheckedItem(), nullptr);
    game().EquipItem(mounted);
    EXPECT_EQ(train().Carriages()[0]->WeaponSlots.front()->GetWeapon()->GetItem(), mounted);
    EXPECT_EQ(ThePlayer().GetPart(0).Weapons[0], mounted->Id);
}

TEST_F(Catalogue, TheEquipmentHelpShowsOnceAPlayerLevelWhileTheTrainFallsShort) {
    // The veteran's Pioneer and Gunwagon: too little armour for the third level, enough for the second.
    for (const auto& [level, shows] : {std::pair{1, false}, {2, true}, {2, false}, {3, true}}) {
        // The four cases run in order on one game: level 2 shows the help, a second call at level
        // 2 does not, and level 3 shows it again.
        ThePlayer().SetLevel(level);
        EXPECT_EQ(game().CheckTrainEquip(), shows) << "at player level " << level;
    }
    run.Quit();
    run.Start();
    Begin();
    // Level 2 had its help before the restart, so a true here means that this memory is not kept
    // in the saved game.
    ThePlayer().SetLevel(2);
    EXPECT_TRUE(game().CheckTrainEquip()) << "a new run may show it again";
}

} // namespace
} // namespace cinderline
