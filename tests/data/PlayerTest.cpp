/*
 * Exercises Player on its own, without a saved game: a test makes one, changes it through its
 * methods and reads the result back. Records are loaded first because some answers, such as the
 * selected level, come from the configuration and the level records.
 */
#include "data/Player.h"

#include "data/SmallContent.h"

namespace cinderline {
namespace {

using testing::ElementsAre;
using testing::Field;

struct PlayerTest : SmallContent {
    PlayerTest() { LoadRecords(Game); }
};

TEST_F(PlayerTest, SelectedLevelFallsBackOnTheConfiguration) {
    Player player;
    // A new player gets tutorial0Level, Intro, whose index is 7. Below, -1 is kept as a value of
    // its own, while -2 falls back to startLevel, First, with index 1.
    EXPECT_EQ(player.CurrentGameLevel(), 7);
    player.SetCurrentGameLevel(-1);
    EXPECT_EQ(player.CurrentGameLevel(), -1);
    player.SetCurrentGameLevel(-2);
    EXPECT_EQ(player.CurrentGameLevel(), 1);
}

TEST_F(PlayerTest, CategoryBoundsAreStrict) {
    using enum PlayerCategoryType;
    Player player;
    for (const auto& [amount, category] :
         {std::pair{5.f, Minnow}, {5.01f, Dolphin}, {35.f, Dolphin}, {35.01f, Whale}}) {
        player.TotalPurchasesAmount = amount;
        EXPECT_EQ(player.PlayerCategory(), category) << amount;
    }
}

TEST_F(PlayerTest, CurrencySumsSaturate) {
    Player player;
    for (const int extreme : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // Half the extreme plus the whole of it lies outside int in both directions, so a plain
        // sum would overflow.
        player.SetCurrency(extreme / 2, CurrencyType::Soft);
        player.AddCurrency(extreme, CurrencyType::Soft);
        EXPECT_EQ(player.GetCurrency(CurrencyType::Soft), extreme);
    }
}

TEST_F(PlayerTest, AnInsertedPartFillsAGapOrMovesTheOthersBack) {
    Player player;
    // Asking for slot 2 creates the empty slots 0 and 1 before it. Part 2001 then fills the gap at
    // 1, and 2002 finds that slot taken and pushes 2001 and 2000 back. Removing slot 0 leaves the
    // three in order, and slot 9 does not exist, so nothing happens.
    player.GetPart(2).Id = 2000;
    player.InsertPart(1, {.Id = 2001});
    player.InsertPart(1, {.Id = 2002});
    player.RemovePart(0);
    player.RemovePart(9);
    EXPECT_THAT(player.Train,
                ElementsAre(Field(&TrainPart::Id, 2002), Field(&TrainPart::Id, 2001), Field(&TrainPart::Id, 2000)));
    EXPECT_THROW(player.GetPart(-1), std::out_of_range);
}

TEST_F(PlayerTest, DeletedAndDisabledItemsAreNotPutToUse) {
    Player player;
    for (const Item& item : {Item{.Id = 1, .DataId = "Gun"}, Item{.Id = 2, .DataId = "Gun", .Deleted = true},
                             Item{.Id = 3, .DataId = "Gun", .Enabled = false}}) {
        player.SaveItem(std::make_shared<Item>(item));
        // A second copy with the same id is passed, so the flag has to show on the item that
        // GetItem returns.
        player.SetItemUse(std::make_shared<Item>(item), true);
        EXPECT_EQ(player.GetItem(item.Id)->Used, item.Id == 1);
    }
    EXPECT_EQ(player.GetItemsCount("Gun"), 2);
    EXPECT_EQ(player.GetItems(ItemType::Shop).size(), 2u);
}

TEST_F(PlayerTest, APurchaseKeepsItsTransactionUntilANewOneIsAskedFor) {
    Player player;
    const std::string first = player.GetPurchaseTrUid("gems", false);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(player.GetPurchaseTrUid("gems", false), first);
    EXPECT_NE(player.GetPurchaseTrUid("gems", true), first);
}

TEST_F(PlayerTest, AFirstLaunchThatIsNotSetYetIsNotCached) {
    Player player;
    EXPECT_LT(player.GetFirstLaunchTime(), 0);
    player.FirstLaunch = DateTime{std::chrono::seconds{1}};
    // One second after the epoch reads as 1000, in milliseconds. Had the earlier negative answer
    // been cached, it would come back here.
    EXPECT_EQ(player.GetFirstLaunchTime(), 1000);
}

} // namespace
} // namespace cinderline
