/*
 * Plays purchases from the depot to the balance: a pack opens a question, the question leads to
 * the sandbox confirmation for real money or straight to the payment for gems, and running short
 * leads to a popup that points back to the store. Results are read from visible texts, the
 * player's currencies and the recorded telemetry. EnterDepot starts each test from the veteran's
 * record, with 10 gems and 300 coins, and a record edited to level 1 makes the starter offer open.
 */
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/BonusData.h"
#include "data/records/ShopData.h"
#include "engine/widgets/Text.h"
#include "ui/MainScene.h"
#include "ui/depot/UIItemV2.h"
#include "ui/popups/UIBuyPopup.h"
#include "ui/popups/UIUpgradePopup.h"

#include <gmock/gmock.h>

// The store, its popups and the sandbox store's confirmation, played with a finger on the whole game.

namespace cinderline {
namespace {

using testing::ElementsAre;

struct StoreTest : MainScene {
    bool Shown(std::string_view name) { return Named(name).IsActiveInTree(); }
    int Balance(CurrencyType type) { return StorageManager::Player().GetCurrency(type); }
    // Collects one text field from the events of a type, in the order they were recorded. The
    // field must hold a string, as the conversion throws on anything else; the window time is a
    // number and is therefore read from the event directly.
    std::vector<std::string> Contexts(const std::string& type, const std::string& field) {
        std::vector<std::string> values;
        for (const auto& context : Telemetry(type))
            values.push_back(context[field]);
        return values;
    }
    std::vector<std::string> WindowsClosed() { return Contexts("ClientWindowCloseBiEvent", "windowType"); }
    std::vector<std::string> OfferStates() { return Contexts("ClientOfferStateBiEvent", "offerEventType"); }
    // Looks for the words inside any visible text, so a label may say more around them.
    bool SaysSomewhere(const std::string& words) {
        const std::vector<std::string> texts = VisibleTexts();
        return std::ranges::any_of(texts,
                                   [&](const std::string& text) { return text.find(words) != std::string::npos; });
    }
    // The tab is waited for before it is tapped, since the store takes time to open.
    void OpenStoreOn(std::string_view tab) {
        Tap("StoreButton");
        Until(tab);
        Tap(tab);
    }
    /// The veteran's record at a player level that the offer is open to.
    static std::string VeteranAtLevel(int level) {
        auto record = nlohmann::json::parse(VeteranRecord);
        record["Player"]["Level"] = level;
        return record.dump();
    }
};

TEST_F(StoreTest, APackDeclinedReturnsToItsTabAndTheVisitIsTimedOnceFromItsStart) {
    EnterDepot();
    Tap("StoreButton");
    Until("HardTab");
    EXPECT_TRUE(Shown("SoftPage"));
    EXPECT_FALSE(Ui().IsInput());
    Tap("HardTab");
    EXPECT_TRUE(Shown("HardPage"));
    EXPECT_FALSE(Shown("SoftPage"));
    EXPECT_TRUE(SaysSomewhere("$ 0,99"));

    Tap("PackGemPouch");
    EXPECT_TRUE(SaysSomewhere("50 gems"));
    Wait(2);
    Tap("BuyCancel");
    EXPECT_TRUE(Shown("HardPage"));
    EXPECT_TRUE(Pressable("PackGemVault"));
    // Declining the pack brings the store back without a close being reported, so the visit is
    // still one and the same.
    EXPECT_THAT(WindowsClosed(), ElementsAre());

    Tap("StoreClose");
    EXPECT_FALSE(Shown("StorePopup"));
    EXPECT_TRUE(Ui().IsInput());
    const auto closes = Telemetry("ClientWindowCloseBiEvent");
    ASSERT_EQ(closes.size(), 1U);
    EXPECT_EQ(closes[0]["windowType"], "Store");
    // The two seconds were spent on the pack's question. Counting them shows that the time runs
    // from the opening of the store and not from the return to its tab.
    EXPECT_GE(closes[0]["windowTimeSeconds"].get<double>(), 2);
}

TEST_F(StoreTest, ACoinPackPaysByThePlayersLevelAndTheLastAmountBeyondItsList) {
    auto record = nlohmann::json::parse(VeteranAtLevel(40));
    // The starter crate is recorded as completed, so that it does not open over the depot and
    // catch the tap on the store button.
    record["Player"]["LastOffers"] = {{"StarterCrate", {{"Completed", true}}}};
    EnterDepot(record.dump());
    OpenStoreOn("SoftTab");
    EXPECT_TRUE(SaysSomewhere("2.200")); // the purse's last amount
    Tap("PackCoinPurse");
    EXPECT_TRUE(SaysSomewhere("2200 coins")) << "the question writes the amount plainly, unlike the tile";
}

TEST_F(StoreTest, TheSandboxStoreSaysNothingIsChargedAndACancelGrantsNothing) {
    EnterDepot();
    OpenStoreOn("HardTab");
    Tap("PackGemPouch");
    Tap("BuyOk");
    Until("SandboxCancel");
    EXPECT_TRUE(SaysSomewhere("no money is charged"));
    EXPECT_TRUE(SaysSomewhere("50 gems for $ 0,99"));
    Tap("SandboxCancel");
    Wait(1);
    // Confirming the first question grants nothing by itself; the gems depend on the sandbox's
    // answer, so the balance is still 10 here and becomes 10 + 50 = 60 after the purchase below.
    EXPECT_EQ(Balance(CurrencyType::Hard), 10);
    EXPECT_FALSE(Shown("SandboxPopup"));

    // The store is still there and still sells.
    Tap("PackGemPouch");
    Tap("BuyOk");
    Until("SandboxBuy");
    Tap("SandboxBuy");
    Wait(1);
    EXPECT_EQ(Balance(CurrencyType::Hard), 60);
    Tap("StoreClose");
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_TRUE(Pressable("RoadmapButton"));
}

TEST_F(StoreTest, ShortOfMoneyTheNoMoneyPopupRisesOverTheStoreAndLeadsToItsFirstTab) {
    EnterDepot();
    OpenStoreOn("SoftTab");
    Tap("PackCoinBullionCart"); // 120 gems; the veteran has 10
    Tap("BuyOk");
    Until("NoMoneyYes");
    EXPECT_TRUE(SaysSomewhere("Not enough money"));
    Tap("NoMoneyYes");
    Until("PackCoinPurse");
    EXPECT_TRUE(Shown("SoftPage"));
    EXPECT_EQ(Balance(CurrencyType::Hard), 10);
    EXPECT_EQ(Balance(CurrencyType::Soft), 300);
    // The store reports no close, because the popup rose over it and its answer led back into the
    // same visit.
    EXPECT_THAT(WindowsClosed(), ElementsAre("NoMoney"));

    Tap("PackCoinPurse"); // 10 gems for the first purse
    Tap("BuyOk");
    Wait(1);
    EXPECT_EQ(Balance(CurrencyType::Hard), 0);
    EXPECT_GT(Balance(CurrencyType::Soft), 300);
}

TEST_F(StoreTest, OutOfFuelTheStoreOpensOnItsFuelTab) {
    EnterDepot();
    Ui().ShowNoFuelPopup(5);
    Frame();
    Tap("NoFuelYes");
    Until("PackFuelCan");
    // The tab follows the shortage: a lack of fuel leads to the fuel page, where a lack of gems
    // leads to the coin page.
    EXPECT_TRUE(Shown("FuelPage"));
    EXPECT_THAT(WindowsClosed(), ElementsAre("NoFuel"));
}

TEST_F(StoreTest, TheOfferOpensByItselfOnceThenFromItsBannerAndACancelledPurchaseLeavesTheBanner) {
    EnterDepot(VeteranAtLevel(1));
    Until("OfferClose");
    EXPECT_TRUE(SaysSomewhere("Starter crate"));
    EXPECT_TRUE(SaysSomewhere("2,99 $"));
    Tap("OfferClose");
    EXPECT_TRUE(Pressable("OfferBanner"));
    Tap("OfferBanner");
    Until("OfferBuy");
    Tap("OfferBuy");
    Until("SandboxCancel");
    Tap("SandboxCancel");
    Wait(1);
    EXPECT_TRUE(Pressable("OfferBanner"));
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_EQ(Balance(CurrencyType::Hard), 10);
    // The states are compared without regard to order or repeats, since the offer is shown more
    // than once; the order is fixed just for the first one.
    EXPECT_THAT(OfferStates(), testing::IsSupersetOf({"Initiate", "Close", "Show", "Accept"}));
    EXPECT_EQ(OfferStates().front(), "Initiate");
}

TEST_F(StoreTest, ShortOfMoneyWhileAnOfferIsOpenTheOfferTakesThePlaceOfTheStore) {
    EnterDepot(VeteranAtLevel(1));
    Until("OfferClose");
    // Closing the offer does not end it. It stays open behind its banner, and that is what changes
    // the answer to the missing money further down.
    Tap("OfferClose");
    OpenStoreOn("SoftTab");
    Tap("PackCoinBullionCart");
    Tap("BuyOk");
    Until("NoMoneyYes");
    Tap("NoMoneyYes");
    Until("OfferBuy");
    EXPECT_FALSE(Shown("StorePopup"));
    // Here the store does report its close, after the popup, because the offer replaces it. With
    // no offer open the list would hold "NoMoney" alone.
    EXPECT_THAT(WindowsClosed(), ElementsAre("NoMoney", "Store"));
    const auto shows = Telemetry("ClientOfferStateBiEvent");
    // Guards the call to back, which is not allowed on an empty list.
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back()["showType"], "Auto");
}

TEST_F(StoreTest, ClosingTheBonusTakesItAndReportsTheGift) {
    EnterDepot();
    const BonusData& bonus = *LoadManager::BonusesData().at(0);
    // Read before the popup is shown, because closing the popup pays the reward into the same
    // balance.
    const int fuel = Balance(CurrencyType::Fuel);
    Ui().ShowBonusPopup(bonus);
    Frame();
    EXPECT_TRUE(SaysSomewhere(bonus.title));
    Tap("CloseButton");
    EXPECT_EQ(Balance(CurrencyType::Fuel), fuel + static_cast<int>(bonus.currencyRewards.at(0).value));
    EXPECT_THAT(WindowsClosed(), ElementsAre("GiftFuel"));
    EXPECT_TRUE(Ui().IsInput());
}

TEST_F(StoreTest, BuyAndUpgradePopupsWordTheStatOfTheKindAndLockWhatIsOutOfReach) {
    EnterDepot();
    const Player& player = StorageManager::Player();
    // A window is bought for its passengers.
    auto cabin = std::make_shared<Item>(*player.GetItem(3003));
    cabin->Id = Item::NewId;
    Ui().ShowBuyPopup(cabin);
    Frame();
    EXPECT_TRUE(SaysSomewhere("Passengers: 2"));
    EXPECT_EQ(Ui().BuyPopup->Item->Price->Markup(), "<sprite=0>60") << "the depot's own card, with the price to pay";
    Tap("BuyCancel");

    // The item now, and the item at the next level with the price of that level.
    Ui().ShowUpgradePopup(player.GetItem(3000));
    Frame();
    EXPECT_FALSE(Ui().UpgradePopup->Item->Price->GetNode().IsActiveInTree());
    EXPECT_TRUE(Ui().UpgradePopup->Item2->Price->GetNode().IsActiveInTree());
    EXPECT_EQ(Ui().UpgradePopup->Item2->Price->Markup(), "<sprite=0>160");
    // The first card shows the item as it is and the second the level after it. A next level
    // written as lvl3 is stored as 2, so the item itself is at 1.
    EXPECT_EQ(Ui().UpgradePopup->Item2->Level->Markup(), "lvl3");
    Tap("UpgradeCancel");

    // A card that last showed a stack of three shows one item as one.
    auto stack = std::make_shared<Item>(*player.GetItem(3000));
    stack->FakeCount = 3;
    Ui().ShowUpgradePopup(stack);
    Frame();
    EXPECT_EQ(Ui().UpgradePopup->Item->Count->PlainText(), "x3");
    EXPECT_TRUE(Ui().UpgradePopup->Item->Count->GetNode().IsActiveInTree());
    Tap("UpgradeCancel");
    // The same card is filled again, now with a single item, so the count left from the stack has
    // to be hidden.
    Ui().ShowUpgradePopup(player.GetItem(3000));
    Frame();
    EXPECT_FALSE(Ui().UpgradePopup->Item->Count->GetNode().IsActiveInTree());
    Tap("UpgradeCancel");

    // An owned item is never bought again, and an unowned one never upgraded.
    Ui().ShowBuyPopup(player.GetItem(3000));
    Ui().ShowUpgradePopup(cabin);
    Frame();
    EXPECT_FALSE(Shown("BuyPopup"));
    EXPECT_FALSE(Shown("UpgradePopup"));

    // At its highest level an item has nothing to upgrade to.
    auto top = std::make_shared<Item>(*player.GetItem(3001));
    // Prices are listed by level from zero, so the last index is the highest level: five prices
    // would make it 4. The copy keeps the player's own item at its level.
    top->Level = static_cast<int>(top->DataAs<ShopData>()->prices.size()) - 1;
    Ui().ShowUpgradePopup(top);
    Frame();
    EXPECT_TRUE(SaysSomewhere("maximum level"));
    EXPECT_FALSE(Shown("UpgradePopup/Window/Item2"));
    EXPECT_FALSE(Pressable("UpgradeOk"));
    Tap("UpgradeCancel");
    EXPECT_TRUE(Ui().IsInput());
}

} // namespace
} // namespace cinderline
