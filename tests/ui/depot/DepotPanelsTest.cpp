/*
 * Checks the depot screen's panels apart from the rest of the game. The fixture loads the authored
 * screen, the tests hand its panels items or a train put together on the spot, and then they read
 * back labels, sprites, switches and which nodes are active. The list is filled by SetItems, while
 * the action buttons and the views follow CenterPanelState and LeftPanelState on the screen.
 * Fingers are input events posted to the router and taken up by a step, so rows that are to be
 * tapped or measured need a step after the list is filled.
 */
#include "data/Helper.h"
#include "data/records/AbilityData.h"
#include "data/records/ShopData.h"
#include "data/records/WeaponData.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/CanvasSystem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/depot/UIDepotFastPanel.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotLeftPanel.h"
#include "ui/depot/UIDepotScreen.h"
#include "ui/depot/UIDepotStatsPanel.h"
#include "ui/depot/UIItemV2.h"
#include "ui/widgets/UIPopup.h"
#include "ui/widgets/UIStat.h"
#include "world/WorldStage.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"

// The depot's screen as authored, on the game's records, tapped with a finger.
// With CINDERLINE_SHOTS set to a folder, it leaves pictures of them there.

namespace cinderline {
namespace {

using testing::ElementsAre;

struct DepotPanelsTest : WorldStage {
    // The list is initialized and enabled by hand, since most tests fill it directly instead of
    // entering a view that would bring it up. Tests about views switch the panels afterwards
    // through the screen.
    DepotPanelsTest() {
        Node& canvas = Load(R"({"include": "ui/DepotScreen"})");
        Screen = canvas.GetAllInChildren<UIDepotScreen>().at(0);
        Screen->ItemsPanel->Initialize();
        Screen->ItemsPanel->SetEnabled(true);
        Step();
    }

    // The finger lands at the centre of the node's rectangle on screen, so a node that has just
    // appeared must be laid out by a step first. Down and up get a step each, which makes them a
    // press and a release in turn instead of two events in one step.
    void Tap(const Node& node) {
        const Vec2 at = node.Require<UiRect>().ScreenRect().Center();
        World.System<InputRouter>().Post({InputEvent::Kind::Down, at});
        Step();
        World.System<InputRouter>().Post({InputEvent::Kind::Up, at});
        Step();
    }

    static ItemPtr Owned(ItemType type, const std::string& dataId, int id, int level = 0) {
        ItemPtr item = ItemOf(type, dataId, level);
        item->Id = id;
        return item;
    }
    // Keeps the id that ItemOf gives. The rows built from these items read back as Item::NewId,
    // which is how the list tells goods for sale from owned ones.
    static ItemPtr ForSale(ItemType type, const std::string& dataId) { return ItemOf(type, dataId); }
    // With nothing but the type set, DataId stays empty, so such a place reads as "" in RowsRead.
    static ItemPtr EmptySlot(ItemType type) {
        auto item = std::make_shared<Item>();
        item->Type = type;
        return item;
    }

    static bool Shown(const Component& part) { return part.GetNode().IsActiveInTree(); }
    static std::string TextOf(const Handle<Text>& text) { return text->Markup(); }

    /// Each row as "DataId lvlN xC" with a "+" for the check mark.
    std::vector<std::string> RowsRead() const {
        std::vector<std::string> rows;
        for (const UIItemV2* row : Screen->ItemsPanel->Rows()) {
            std::string read = row->Item()->DataId + (row->Item()->Id == Item::NewId ? " shop" : "");
            // The count is read only while its label is visible, so a single item reads "Cannon"
            // and a stack of three reads "Cannon x3".
            if (Shown(*row->Count))
                read += " " + TextOf(row->Count);
            if (row->Checked())
                read += " +";
            rows.push_back(read);
        }
        return rows;
    }

    UIDepotScreen* Screen = nullptr;
};

TEST_F(DepotPanelsTest, TheListPutsOwnedFirstStacksTheAlikeAndChecksWhatIsMounted) {
    // The order is mixed on purpose for the sorting to show. Cannons 3001, 3002 and 3004 share
    // level 2 and make one stack, while 3003 at level 3 has to stay apart from them.
    std::vector<ItemPtr> items = {
        ForSale(ItemType::Weapon, "Cannon"),        Owned(ItemType::Weapon, "Cannon", 3001, 2),
        Owned(ItemType::Weapon, "Gatling", 3005),   Owned(ItemType::Weapon, "Cannon", 3002, 2),
        Owned(ItemType::Weapon, "Cannon", 3003, 3), Owned(ItemType::Weapon, "Cannon", 3004, 2),
        ForSale(ItemType::Weapon, "Gatling"),
    };
    const int cannon = dynamic_cast<const ShopData*>(LoadManager::GetItemData("Cannon"))->index;
    const int gatling = dynamic_cast<const ShopData*>(LoadManager::GetItemData("Gatling"))->index;
    ASSERT_LT(cannon, gatling) << "the order below reads the records' index";

    UIDepotItemsV2Panel& list = *Screen->ItemsPanel;
    // The last argument is the id of the mounted item. 3004 lies inside the level 2 stack, so the
    // check mark belongs to the row of the whole stack.
    list.SetItems(0, items, 3004);

    // Owned rows come before shop rows, and in both groups the records' index puts Cannon ahead of
    // Gatling. Between the two cannon rows the higher level stands first, so the lone level 3 gun
    // precedes the stack of three.
    EXPECT_THAT(RowsRead(), ElementsAre("Cannon", "Cannon x3 +", "Gatling", "Cannon shop", "Gatling shop"));
    ASSERT_TRUE(list.CheckedItem());
    list.SelectCheckedItem();
    EXPECT_EQ(list.GetSelectedItem(), list.Rows()[1]->Item());
    // Five rows make 0 to 4 the valid positions. The calls with -1 and 5 step just past either end
    // and must give null instead of reading outside the rows.
    EXPECT_EQ(list.GetTutorialItem(-1), nullptr);
    EXPECT_EQ(list.GetTutorialItem(5), nullptr);
    EXPECT_EQ(list.GetTutorialItem(4), list.Rows()[4]);
    // Rows are named after their item so that tests of the whole game can tap them, as with
    // "OwnPioneer" or "ShopBulwark". A second owned row of the same item gets a number, here
    // OwnCannon2, to keep the names apart.
    EXPECT_EQ(list.Rows()[0]->GetNode().Name(), "OwnCannon");
    EXPECT_EQ(list.Rows()[1]->GetNode().Name(), "OwnCannon2");
    EXPECT_EQ(list.Rows()[3]->GetNode().Name(), "ShopCannon");
}

TEST_F(DepotPanelsTest, AShopEntryIsNeverCheckedAndAnEmptyPlaceMarksItsEntryUsed) {
    std::vector<ItemPtr> items = {ForSale(ItemType::Weapon, "Cannon"), EmptySlot(ItemType::Weapon)};
    // The shop cannon carries the very id passed as mounted, so comparing ids alone would check
    // it. The empty place comes first in the list although it was passed last.
    Screen->ItemsPanel->SetItems(0, items, Item::NewId);
    EXPECT_THAT(RowsRead(), ElementsAre("", "Cannon shop"));

    // Both items are built afresh, so a mark left by the first SetItems cannot satisfy the check
    // on Used.
    items = {ForSale(ItemType::Weapon, "Cannon"), EmptySlot(ItemType::Weapon)};
    Screen->ItemsPanel->SetItems(0, items, Item::EmptyId);
    EXPECT_TRUE(Screen->ItemsPanel->Rows()[0]->Item()->Used);
}

TEST_F(DepotPanelsTest, ATapSelectsARowUnlessItsItemIsDisabled) {
    // Gatling sorts after Cannon, so the disabled item ends up in row 1.
    ItemPtr off = Owned(ItemType::Weapon, "Gatling", 3005);
    off->Enabled = false;
    std::vector<ItemPtr> items = {Owned(ItemType::Weapon, "Cannon", 3001), off};
    UIDepotItemsV2Panel& list = *Screen->ItemsPanel;
    std::vector<std::string> reported;
    list.OnItemSelected.Add([&](const ItemPtr& item) { reported.push_back(item->DataId); });
    list.SetItems(0, items, Item::EmptyId);
    Step();

    // The disabled row is tapped while nothing is selected yet. A null afterwards therefore means
    // that the tap did nothing, not that an earlier selection was kept.
    Tap(list.Rows()[1]->GetNode());
    EXPECT_EQ(list.GetSelectedItem(), nullptr);
    Tap(list.Rows()[0]->GetNode());
    EXPECT_EQ(list.GetSelectedItem(), list.Rows()[0]->Item());
    EXPECT_THAT(reported, ElementsAre("Cannon"));
}

TEST_F(DepotPanelsTest, ThePoolGrowsForALongListAndIsReusedForAShortOne) {
    UIDepotItemsV2Panel& list = *Screen->ItemsPanel;
    std::vector<ItemPtr> many;
    // Items for sale are not stacked the way owned ones are: twenty equal cannons need twenty
    // rows, and the three passed later give three.
    for (int i = 0; i < 20; ++i)
        many.push_back(ForSale(ItemType::Weapon, "Cannon"));
    list.SetItems(0, many, Item::EmptyId);
    Step();
    EXPECT_EQ(list.PoolSize(), 20);
    std::vector<ItemPtr> few(many.begin(), many.begin() + 3);
    list.SetItems(0, few, Item::EmptyId);
    Step(2);
    // PoolSize counts the rows that were made and Rows those in use, so the short list leaves 17
    // of the 20 waiting in the pool.
    EXPECT_EQ(list.PoolSize(), 20);
    ASSERT_EQ(list.Rows().size(), 3u);
    const auto left = [&](int i) { return list.Rows()[i]->GetNode().Require<UiRect>().ScreenRect().Min.x; };
    EXPECT_LT(left(0), left(1)) << "reused rows stand side by side, not in the pool's place";
    EXPECT_LT(left(1), left(2));
}

TEST_F(DepotPanelsTest, TheListShowsWhichWayItRunsOnOutOfSight) {
    UIDepotItemsV2Panel& list = *Screen->ItemsPanel;
    // Gives the marks before and after the list, in that order. Two steps pass first, so that new
    // rows or a new offset have reached the marks when they are read.
    const auto cues = [&] {
        Step();
        Step();
        return std::pair{list.MoreBefore->IsActiveInTree(), list.MoreAfter->IsActiveInTree()};
    };
    std::vector<ItemPtr> few = {ForSale(ItemType::Weapon, "Cannon"), ForSale(ItemType::Weapon, "Gatling")};
    list.SetItems(0, few, Item::EmptyId);
    EXPECT_EQ(cues(), std::pair(false, false)) << "two rows fit";

    std::vector<ItemPtr> many;
    // One row for each weapon record. The expectations below hold as long as there are more
    // weapons than the list can show at once.
    for (const WeaponData* weapon : LoadManager::WeaponsData())
        many.push_back(ForSale(ItemType::Weapon, weapon->dataId));
    list.SetItems(0, many, Item::EmptyId);
    EXPECT_EQ(cues(), std::pair(false, true)) << "more rows than fit";
    // Offsets run from 0 at the start to Range() at the end, so half the range leaves rows out of
    // sight on both sides.
    list.Scroll->SetOffset(list.Scroll->Range() / 2);
    EXPECT_EQ(cues(), std::pair(true, true));
    list.Scroll->SetOffset(list.Scroll->Range());
    EXPECT_EQ(cues(), std::pair(true, false)) << "scrolled to the end";
    Shot("depot-list-scrolled");
}

TEST_F(DepotPanelsTest, ARowShowsLockLevelAndPriceAsTheRecordSays) {
    const auto& bulwark = *dynamic_cast<const ShopData*>(LoadManager::GetItemData("Bulwark"));
    // The lock expected below rests on this requirement; a record open from level 0 would give the
    // row no reason to be locked.
    ASSERT_GT(bulwark.minPlayerLevel, 0);
    std::vector<ItemPtr> items = {ForSale(ItemType::Train, "Bulwark"), Owned(ItemType::Train, "Pioneer", 1000, 2)};
    Screen->ItemsPanel->SetItems(0, items, 1000);
    // Owned items are sorted first, so Pioneer is row 0 although it was passed second.
    const UIItemV2& owned = *Screen->ItemsPanel->Rows()[0];
    const UIItemV2& locked = *Screen->ItemsPanel->Rows()[1];

    // Levels are stored from zero and written from one: the Level of 2 given above reads as lvl3.
    EXPECT_EQ(TextOf(owned.Level), "lvl3");
    EXPECT_TRUE(Shown(*owned.Back1));
    EXPECT_FALSE(Shown(*owned.Price));

    EXPECT_TRUE(locked.Locked());
    EXPECT_TRUE(Shown(*locked.Lock));
    EXPECT_FALSE(Shown(*locked.Back2));
    EXPECT_TRUE(Shown(*locked.Price));
    // The price of a locked item stays visible but is drawn at half opacity.
    EXPECT_FLOAT_EQ(locked.Price->Color.A, 0.5f);
    EXPECT_EQ(TextOf(locked.Price), "<sprite=0>" + Helper::MoneyToString(bulwark.prices.front().value));
}

TEST_F(DepotPanelsTest, TheActionButtonsFitTheItem) {
    struct Case {
        ItemPtr item;
        bool used;
        std::vector<bool> upgradeEquipUnequipBuy;
    };
    // A mounted car can be upgraded or taken off, but a mounted locomotive offers no Unequip. A
    // spare gun can be upgraded or mounted, and goods for sale can just be bought.
    const std::vector<Case> cases = {
        {Owned(ItemType::Carriage, "Gunwagon", 2000), true, {true, false, true, false}},
        {Owned(ItemType::Train, "Pioneer", 1000), true, {true, false, false, false}},
        {Owned(ItemType::Weapon, "Cannon", 3000), false, {true, true, false, false}},
        {ForSale(ItemType::Weapon, "Cannon"), false, {false, false, false, true}},
    };
    UIDepotCenterPanel& center = *Screen->CenterPanel;
    for (const Case& c : cases) {
        c.item->Used = c.used;
        Screen->CenterPanelState(c.item);
        EXPECT_TRUE(center.GetNode().IsActive());
        // The outer parentheses keep the macro from taking the commas inside the braces as
        // separators between its own arguments.
        EXPECT_EQ(
            (std::vector<bool>{center.UpgradeButton->GetNode().IsActive(), center.EquipButton->GetNode().IsActive(),
                               center.UnequipButton->GetNode().IsActive(), center.BuyButton->GetNode().IsActive()}),
            c.upgradeEquipUnequipBuy)
            << c.item->DataId;
    }
    // With no item there is nothing to act on, so the whole panel goes away, not just its buttons.
    Screen->CenterPanelState(nullptr);
    EXPECT_FALSE(center.GetNode().IsActive());
}

TEST_F(DepotPanelsTest, TheQuickPanelShowsTheSlotsAndTellsASecondTapFromAFirst) {
    UIDepotFastPanel& fast = *Screen->FastPanel;
    // The default view is what brings the quick panel up. In another view its tiles would be
    // inactive, and neither the Shown checks nor the taps would mean anything.
    Screen->LeftPanelState(DepotState::Default, nullptr, false);
    fast.SetItems(0, Owned(ItemType::Carriage, "Gunwagon", 2000),
                  {Owned(ItemType::Weapon, "Cannon", 3000), EmptySlot(ItemType::Weapon)},
                  {Owned(ItemType::Ability, "Fireball", 4000), EmptySlot(ItemType::Ability)});
    Step();

    EXPECT_EQ(TextOf(fast.CarriageItem->Name), "Car");
    EXPECT_EQ(TextOf(fast.WeaponItems[0]->Name), "Slot #1");
    // Labels count slots from one, while the tap reports below count from zero: the tile "Slot #1"
    // reports as slot 0.
    EXPECT_EQ(TextOf(fast.WeaponItems[1]->Name), "Slot #2");
    EXPECT_EQ(fast.WeaponItems[1]->Icon->Sprite, fast.WeaponItems[1]->Empty);
    // Two weapon places were passed, so the third tile has no slot to stand for and is hidden. An
    // empty place, by contrast, keeps its tile and shows the Empty sprite.
    EXPECT_FALSE(Shown(*fast.WeaponItems[2]));
    EXPECT_EQ(fast.AbilityIcons[0]->Sprite,
              dynamic_cast<const AbilityData*>(LoadManager::GetItemData("Fireball"))->back);
    EXPECT_EQ(fast.AbilityIcons[1]->Sprite, fast.EmptyAbility);

    std::vector<std::string> taps;
    fast.OnCarriageSelected.Add([&](bool again) { taps.push_back(again ? "car again" : "car"); });
    fast.OnWeaponSelected.Add(
        [&](int i, bool again) { taps.push_back(fmt::format("slot {}{}", i, again ? " again" : "")); });
    Tap(fast.CarriageItem->GetNode());
    Tap(fast.CarriageItem->GetNode());
    Tap(fast.WeaponItems[0]->GetNode());
    Tap(fast.CarriageItem->GetNode());
    // The last tap reads "car" and not "car again", because the tap on slot 0 in between moved the
    // selection away from the car.
    EXPECT_THAT(taps, ElementsAre("car", "car again", "slot 0", "car"));
    EXPECT_EQ(fast.GetSelectedItem(), fast.CarriageItem->Item());
}

TEST_F(DepotPanelsTest, EachViewShowsItsPanelsAndTheSwitchesOfTheSelectedPlace) {
    Train& train = TakeTrain("Pioneer", {"Gunwagon"});
    UIDepotLeftPanel& left = *Screen->LeftPanel;
    int reported = 0;
    left.OnSlotChanged.Add([&](SlotType) { ++reported; });

    // The locomotive is part 0 of the train and the Gunwagon part 1, so the Carriage switch must
    // be on and the Loco switch off.
    Screen->LeftPanelState(DepotState::Showcase, train.Carriages()[1].Get(), true);
    EXPECT_TRUE(left.Carriage->IsOn());
    EXPECT_FALSE(left.Loco->IsOn());
    EXPECT_TRUE(Shown(*Screen->ItemsPanel));
    EXPECT_FALSE(Shown(*Screen->FastPanel));

    WeaponSlot& slot = *train.WeaponSlots.front();
    Screen->LeftPanelState(DepotState::Weapons, &slot, false);
    const auto types = train.GetWeaponSlotTypes();
    // The expected switches are worked out from the train's own slots, so the test follows the
    // records whatever slot types they give these parts.
    EXPECT_EQ(left.WeaponC->GetNode().IsActive(), std::ranges::find(types, SlotType::C) != types.end());
    EXPECT_EQ(left.WeaponA->IsOn(), slot.SType == SlotType::A);
    // Both LeftPanelState calls so far have set switches. Had either one gone out through
    // OnSlotChanged, the counter would no longer be 0.
    EXPECT_EQ(reported, 0) << "a switch set by the panel itself tells no one";

    Screen->LeftPanelState(DepotState::Abilities, nullptr, false);
    EXPECT_FALSE(Shown(*left.Back));
    EXPECT_TRUE(Shown(*Screen->AbilitiesPanel));
    EXPECT_TRUE(Shown(*Screen->AbilitiesPanel->DarkImage)) << "past the tutorial";

    Screen->LeftPanelState(DepotState::Default, nullptr, false);
    EXPECT_TRUE(Shown(*Screen->FastPanel));
    EXPECT_FALSE(Shown(*Screen->ItemsPanel));
    EXPECT_FALSE(Shown(*Screen->AbilitiesPanel));
}

TEST_F(DepotPanelsTest, TheStatsAddUpTheTrainAndListThePlacesOfTheView) {
    Train& train = TakeTrain("Pioneer", {"Gunwagon"}, {{"Cannon", "Gatling"}, {"Cannon", "Cabin"}});
    UIDepotStatsPanel& stats = *Screen->StatsPanel;
    std::vector<Handle<UIAbility>> noAbilities;

    // The expected totals are summed straight from the parts. Armor counts for every part, attack
    // and passengers just for filled slots, since an empty slot has no weapon to ask.
    int attack = 0, armor = 0, passengers = 0;
    for (const auto& part : train.Carriages()) {
        armor += part->MaxArmor();
        for (const auto& slot : part->WeaponSlots) {
            if (!slot->IsEmpty()) {
                attack += slot->GetWeapon()->Dps();
                passengers += slot->GetWeapon()->Passengers();
            }
        }
    }
    ASSERT_GT(passengers, 0) << "the cabin carries passengers";
    stats.SetTrainStats(DepotState::Showcase, train, train, noAbilities, nullptr);
    EXPECT_EQ(TextOf(stats.MainStats[0]->StatValue), std::to_string(attack));
    EXPECT_EQ(TextOf(stats.MainStats[1]->StatValue), std::to_string(armor));
    EXPECT_EQ(TextOf(stats.MainStats[2]->StatValue), std::to_string(passengers));

    // In this view row 0 stays hidden and the cars start at row 1.
    EXPECT_FALSE(stats.SubStats[0]->GetNode().IsActive());
    EXPECT_EQ(TextOf(stats.SubStats[1]->StatValue), "Gunwagon");
    // Rows are shown up to the number of cars the locomotive can pull, coupled or not. With a
    // MaxCarriages of 2, row 2 is active and row 3 is hidden.
    for (int i = 2; i < std::ssize(stats.SubStats); ++i)
        EXPECT_EQ(stats.SubStats[i]->GetNode().IsActive(), i <= train.MaxCarriages()) << i;
    EXPECT_FALSE(stats.SubSubPanel->GetNode().IsActive());

    // The same panel is filled again, now with a selected item. That item brings up the details
    // that stayed hidden for null, and a cabin's second row names passengers.
    stats.SetTrainStats(DepotState::Weapons, train, train, noAbilities, Owned(ItemType::Weapon, "Cabin", 3003));
    EXPECT_EQ(TextOf(stats.SubTitle), " ");
    EXPECT_EQ(TextOf(stats.SubStats[0]->StatValue), "Cannon");
    EXPECT_EQ(TextOf(stats.SubSubStats[1]->StatName), "Passengers");
    EXPECT_TRUE(stats.SubSubDescription->GetNode().IsActive());

    const std::vector<std::pair<std::string, int>> abilityRows = {
        {"Repair", 2}, {"Shield", 3}, {"Fireball", 4}, {"Iceball", 4}, {"Lightning", 4}};
    // The detail rows are shared by all these calls, so a row left active from the item before
    // would show up as a wrong count.
    for (const auto& [ability, rows] : abilityRows) {
        stats.SetTrainStats(DepotState::Abilities, train, train, noAbilities, Owned(ItemType::Ability, ability, 4000));
        int shown = 0;
        for (const auto& row : stats.SubSubStats)
            shown += row->GetNode().IsActive();
        EXPECT_EQ(shown, rows) << ability;
        EXPECT_FALSE(stats.SubSubDescription->GetNode().IsActive());
    }
    // A newcomer reads what the ice ball's numbers measure.
    const auto& ice = *dynamic_cast<const AbilityIceBallData*>(LoadManager::GetItemData("Iceball"));
    stats.SetTrainStats(DepotState::Abilities, train, train, noAbilities, Owned(ItemType::Ability, "Iceball", 4000));
    // The ability is owned at level 0, so its figure is the first entry of the record's list.
    EXPECT_EQ(TextOf(stats.SubSubStats[0]->StatValue), fmt::format("{} %", ice.splashFreezePercent.At(0)));
    // The "g" format drops trailing zeros, so a cooldown of 12.0 would read "12 s" and one of 12.5
    // "12.5 s".
    EXPECT_EQ(TextOf(stats.SubSubStats[3]->StatValue), fmt::format("{:g} s", ice.coolDown));
}

TEST_F(DepotPanelsTest, TheEquipReminderReadsWholeAndAnswersThroughItsButton) {
    Node& canvas = Load(R"({"include": "ui/depot/HelpEquip"})");
    UIPopup& popup = *canvas.GetAllInChildren<UIPopup>().at(0);
    bool answered = false;
    // OK reports true. Starting from false, a tap that misses the button or a popup that reports
    // nothing fails the check at the end.
    popup.OnSelected.Add([&](bool ok) { answered = ok; });
    popup.Show("", "");
    Step();
    Shot("help-equip");
    EXPECT_EQ(popup.Header->PlainText(), "Gear up first");
    // Searching backwards from position 0 can match at the very start and nowhere else, so a
    // result of 0 means that the text begins with these words.
    EXPECT_EQ(popup.Description->Markup().rfind("The raiders ahead", 0), 0u);
    Tap(popup.OkButton->GetNode());
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace cinderline
