/*
 * Runs purchases, upgrades, bonuses and offers through the real game and checks the balances, the
 * stored items and the transactions reported for them. The fixture starts at the depot with 1000
 * Soft, 100 Hard and 5 Fuel, from which the expected sums are counted. Prices in Soft and Hard are
 * settled within the call itself, while purchases for real money go through the payment service
 * and its confirmation sheet and take some frames to complete. Sent gathers the reported
 * transactions in both cases.
 */
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/BonusData.h"
#include "data/records/CarriageData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"
#include "engine/core/Provided.h"
#include "engine/widgets/CanvasSystem.h"
#include "game/VeteranRecord.h"
#include "platform/PaymentService.h"
#include "support/GameRun.h"
#include "world/train/Train.h"

#include <gmock/gmock.h>

#include <fstream>

namespace cinderline {
namespace {

using namespace testing;

Player& ThePlayer() {
    return StorageManager::Player();
}

int Balance(CurrencyType type) {
    return ThePlayer().GetCurrency(type);
}

template <class Pack>
const Pack& PackNamed(const std::vector<const Pack*>& packs, const std::string& name) {
    const auto found = std::ranges::find(packs, name, [](const Pack* pack) { return pack->dataId; });
    if (found == packs.end())
        throw std::out_of_range(name + " is no pack");
    return **found;
}

/// A catalogue entry or a store pack, as the buy popup hands it over.
ItemPtr Entry(const std::string& dataId) {
    // Packs become Shop items whichever list they are in; a name found in none of the three is
    // looked up among the catalogue records.
    for (const auto* pack : LoadManager::SoftPacksData())
        if (pack->dataId == dataId)
            return MakeItem(ItemType::Shop, *pack);
    for (const auto* pack : LoadManager::FuelPacksData())
        if (pack->dataId == dataId)
            return MakeItem(ItemType::Shop, *pack);
    for (const auto* pack : LoadManager::HardPacksData())
        if (pack->dataId == dataId)
            return MakeItem(ItemType::Shop, *pack);
    const BaseData* record = LoadManager::GetItemData(dataId);
    if (!record)
        throw std::out_of_range(dataId + " has no record");
    // The record itself decides the type of the item: the first of the four that it fits is taken.
    for (const ItemType type : {ItemType::Train, ItemType::Carriage, ItemType::Weapon, ItemType::Ability})
        if (IsRecordOf(type, *record))
            return MakeItem(type, *record);
    throw std::out_of_range(dataId + " is not sold");
}

/// The transactions sent, as "reason type name amount balance", and each operation's uid.
struct Transactions {
    std::vector<std::string> Lines;
    // Parallel to Lines: the uid at an index belongs to the line at the same index.
    std::vector<std::string> Uids;
};

Transactions Sent(GameRun& run) {
    // The events are read after five more frames, so a check of the state right after a purchase
    // has to come before this call.
    run.Step(5);
    Transactions sent;
    for (const auto& event : run.Events("ItemTransaction")) {
        const auto& c = event["standartContexts"];
        sent.Lines.push_back(fmt::format("{} {} {} {} {}", c["reason"].get<std::string>(),
                                         c["transactionType"].get<std::string>(), c["itemName"].get<std::string>(),
                                         c["itemIncomeAmount"].get<int>(), c["itemAmount"].get<int>()));
        sent.Uids.push_back(c["transactionUid"]);
    }
    return sent;
}

std::string SavedGame(const GameRun& run) {
    // The saved game is itself a JSON text stored as a string under one key, so the caller has to
    // parse the result a second time.
    std::ifstream file(run.Data.Path() / "prefs.json");
    return nlohmann::json::parse(file)["Storage"];
}

/// Answers the store's confirmation sheet as a player would.
struct Cashier {
    enum class Answer { Buy, Cancel, Never };

    explicit Cashier(Answer answer) {
        // The sheet keeps a pointer to this object, so the cashier has to live as long as a
        // purchase may still ask.
        Provided<PaymentService>().SetConfirmationSheet(
            [this, answer](const PurchaseRequest& request, const std::string&, PaymentService::Answer reply) {
                Asked.push_back(request.Title);
                if (answer != Answer::Never)
                    reply(answer == Answer::Buy);
            });
    }
    std::vector<std::string> Asked;
};

struct Economy : Test {
    Economy() { run.ToDepot(); }

    GameRun run{Veteran(R"("Soft": 1000, "Hard": 100, "Fuel": 5)")};
    // Bound to the game of run, so it has to be declared after it.
    Game& game = run.TheGame();
};

TEST_F(Economy, ACatalogueEntryIsPaidStoredAndReportedOnce) {
    const ItemPtr coach = Entry("Coach");
    // Index 0 of the prices is what buying costs; higher indexes are the prices of the upgrade
    // levels.
    const int price = static_cast<int>(coach->DataAs<ShopData>()->prices.at(0).value);
    game.BuyItem(coach);
    EXPECT_GT(coach->Id, 2000);
    // Compares pointers: the entry handed in becomes the owned item and is not replaced by a copy.
    EXPECT_EQ(ThePlayer().GetItem(coach->Id), coach);
    EXPECT_EQ(Balance(CurrencyType::Soft), 1000 - price);

    const Transactions sent = Sent(run);
    EXPECT_THAT(sent.Lines,
                ElementsAre(fmt::format("BuyItem Spend Soft {} {}", price, 1000 - price), "BuyItem Get Coach 1 1"));
    // The money spent and the carriage gained are two halves of one operation and share its uid.
    EXPECT_EQ(sent.Uids[0], sent.Uids[1]);
}

TEST_F(Economy, WhatThePlayerCannotPayOrStoreCostsNothing) {
    const ItemPtr zephyr = Entry("Zephyr");
    game.BuyItem(zephyr);
    // A refused entry keeps the id of an item that is not owned.
    EXPECT_EQ(zephyr->Id, Item::NewId);
    EXPECT_EQ(Balance(CurrencyType::Soft), 1000);

    // Every carriage id is taken: the entry is refused, and the price stays with the player.
    ThePlayer().SaveItem(std::make_shared<Item>(Item{.Id = 2999, .Type = ItemType::Carriage, .DataId = "Coach"}));
    // Carriage ids start at 2000 and the cannon has 3000, so after 2999 no id is left for one more
    // carriage.
    StorageManager::LoadItems();
    const ItemPtr coach = Entry("Coach");
    game.BuyItem(coach);
    EXPECT_EQ(coach->Id, Item::NewId);
    EXPECT_EQ(Balance(CurrencyType::Soft), 1000);
    EXPECT_EQ(ThePlayer().GetItemsCount("Coach"), 1);
    EXPECT_THAT(Sent(run).Lines, IsEmpty());
}

struct PackCase {
    std::string Pack;
    int PlayerLevel;
    CurrencyType Gained;
    int Amount;
};

class Packs : public Economy, public WithParamInterface<PackCase> {};

TEST_P(Packs, APackSpendsHardCurrencyAndGivesItsAmount) {
    const PackCase pack = GetParam();
    ThePlayer().SetLevel(pack.PlayerLevel);
    const int before = Balance(pack.Gained);
    game.BuyItem(Entry(pack.Pack));
    EXPECT_EQ(Balance(pack.Gained), before + pack.Amount) << "fuel packs are not capped at the tank's size";
    EXPECT_EQ(Balance(CurrencyType::Hard), 100 - 10);
    EXPECT_THAT(Sent(run).Lines,
                ElementsAre("BuyCurrency Spend Hard 10 90", fmt::format("BuyCurrency Get {} {} {}", NameOf(pack.Gained),
                                                                        pack.Amount, before + pack.Amount)));
}

// The amount of one pack grows with the player's level: from 1000 Soft it leads to 1300 at level 0
// and to 3200 at level 9, and level 40 still gives 2200.
INSTANTIATE_TEST_SUITE_P(ByLevel, Packs,
                         Values(PackCase{"CoinPurse", 0, CurrencyType::Soft, 300},
                                PackCase{"CoinPurse", 9, CurrencyType::Soft, 2200},
                                PackCase{"CoinPurse", 40, CurrencyType::Soft, 2200}));

TEST_F(Economy, AFuelPackOverfillsTheTank) {
    game.BuyItem(Entry("FuelBarrels"));
    EXPECT_EQ(Balance(CurrencyType::Fuel), 5 + 5);
    EXPECT_EQ(Balance(CurrencyType::Hard), 100 - 20);
}

TEST_F(Economy, AnUpgradeRaisesTheMountedLocomotiveAndStopsAtTheTop) {
    const ItemPtr pioneer = ThePlayer().GetItem(1000);
    const auto& prices = pioneer->DataAs<ShopData>()->prices;
    ThePlayer().SetCurrency(100000, CurrencyType::Soft);
    const int armorBefore = game.Train()->MaxArmor();
    ASSERT_TRUE(game.UpgradeItem(pioneer));
    EXPECT_EQ(pioneer->Level, 2);
    // Prices are indexed by the level reached: going from level 1 to 2 costs prices[2].
    EXPECT_EQ(Balance(CurrencyType::Soft), 100000 - static_cast<int>(prices[2].value));
    EXPECT_GT(game.Train()->MaxArmor(), armorBefore) << "the locomotive in the hall is the upgraded one";

    // Runs until an upgrade is refused; the check below tells that the top level was the reason
    // and not an empty purse. With four prices the top would be level 3.
    while (game.UpgradeItem(pioneer)) {
    }
    EXPECT_EQ(pioneer->Level, std::ssize(prices) - 1);
    const int atTop = Balance(CurrencyType::Soft);
    EXPECT_FALSE(game.UpgradeItem(pioneer));
    EXPECT_EQ(Balance(CurrencyType::Soft), atTop);

    const ItemPtr cannon = ThePlayer().GetItem(3000);
    // The other reason for a refusal: the cannon is still at level 1, but there is no money.
    ThePlayer().SetCurrency(0, CurrencyType::Soft);
    EXPECT_FALSE(game.UpgradeItem(cannon));
    EXPECT_EQ(cannon->Level, 1);
}

TEST_F(Economy, ABonusIsOfferedWhenTheTankIsEmptyAndGivesItsCurrenciesOnceAndNoItems) {
    // Fetched while it is still open, as the same call returns null once the bonus has been given.
    const BonusData* bonus = StorageManager::GetBonus(BonusType::OutOfFuel);
    ASSERT_NE(bonus, nullptr);
    ThePlayer().SetCurrency(0, CurrencyType::Fuel);
    EXPECT_FALSE(game.StartGame());
    run.Step(3);
    const auto shown = run.GetScene().System<CanvasSystem>().List();
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const ScreenItem& item) { return item.Text == bonus->title; }));
    // The tank was emptied to bring up the offer; with 5 in it again, the bonus of 3 makes 8.
    ThePlayer().SetCurrency(5, CurrencyType::Fuel);

    const int items = std::ssize(ThePlayer().Items);
    game.GetBonus(bonus);
    EXPECT_EQ(Balance(CurrencyType::Fuel), 5 + 3);
    EXPECT_EQ(std::ssize(ThePlayer().Items), items);
    EXPECT_EQ(StorageManager::GetBonus(BonusType::OutOfFuel), nullptr);
    EXPECT_THAT(Sent(run).Lines, ElementsAre("GetBonus Get Fuel 3 8"));
}

TEST_F(Economy, ABoughtGemPackIsGrantedSavedAndLoggedWhenTheStoreCompletesIt) {
    Cashier cashier(Cashier::Answer::Buy);
    game.BuyItem(Entry("GemPouch"));
    EXPECT_EQ(Balance(CurrencyType::Hard), 100) << "nothing before the store completes";
    // The purchase is asked and answered within these two frames.
    run.Step(2);
    EXPECT_THAT(cashier.Asked, ElementsAre(HasSubstr("50")));
    EXPECT_EQ(Balance(CurrencyType::Hard), 150);
    EXPECT_FLOAT_EQ(ThePlayer().TotalPurchasesAmount, 0.99F);
    // Read from the file before Sent runs five more frames, so that the save cannot be one made in
    // those.
    EXPECT_EQ(nlohmann::json::parse(SavedGame(run))["Player"]["Currencies"]["Hard"], 150)
        << "saved at once, not with the next minute's save";

    EXPECT_THAT(Sent(run).Lines, ElementsAre("BuyCurrency Get Hard 50 150"));
    std::vector<std::string> steps;
    for (const auto& event : run.Events("ItemBoughtForMoney"))
        steps.push_back(event["standartContexts"]["purchaseStep"]);
    EXPECT_THAT(steps, ElementsAre("Start", "Success"));
    std::ifstream analytics(run.Data.Path() / "analytics.jsonl");
    const std::string logged{std::istreambuf_iterator<char>(analytics), {}};
    EXPECT_THAT(logged, HasSubstr("cinderline.gems.pouch"));
}

TEST_F(Economy, ACanceledOrFailedPurchaseGrantsNothingAndTheGameGoesOn) {
    for (const auto answer : {Cashier::Answer::Cancel, Cashier::Answer::Never}) {
        Cashier cashier(answer);
        // An empty function takes the cashier's place, so no sheet can answer, and this purchase
        // ends as Failed rather than UserCanceled.
        if (answer == Cashier::Answer::Never)
            Provided<PaymentService>().SetConfirmationSheet({});
        game.BuyItem(Entry("GemPouch"));
        run.Step(2);
        EXPECT_EQ(Balance(CurrencyType::Hard), 100);
        // A paused game would have a time scale of 0, as in the last test, where the restart
        // question is up.
        EXPECT_EQ(run.GetScene().Time().Scale, Game::TimeScale) << "no restart question";
    }
    std::vector<std::string> steps;
    for (const auto& event : run.Events("ItemBoughtForMoney"))
        steps.push_back(event["standartContexts"]["purchaseStep"]);
    EXPECT_THAT(steps, ElementsAre("Start", "UserCanceled", "Start", "Failed"));
    for (const auto& event : run.Events("ItemBoughtForMoney"))
        EXPECT_EQ(event["standartContexts"].value("purchaseName", ""), "GemPouch")
            << event["standartContexts"]["purchaseStep"];
    EXPECT_THAT(Sent(run).Lines, IsEmpty());
    EXPECT_FLOAT_EQ(ThePlayer().TotalPurchasesAmount, 0);

    // The game still sells.
    game.BuyItem(Entry("CoinPurse"));
    EXPECT_EQ(Balance(CurrencyType::Hard), 90);
}

TEST_F(Economy, ABoughtOfferGrantsItsRewardsAndOnlyTheOfferChosen) {
    Cashier cashier(Cashier::Answer::Buy);
    const OfferData& offer = *LoadManager::OffersData().front();
    // The uid is kept on the shared offer record, which can be written through a const reference,
    // and the four reward transactions carry it.
    offer.TrUid = "offer-uid";
    game.BuyOffer(offer);
    run.Step(2);
    EXPECT_EQ(Balance(CurrencyType::Hard), 100 + 150);
    EXPECT_EQ(Balance(CurrencyType::Soft), 1000 + 3000);
    EXPECT_EQ(Balance(CurrencyType::Fuel), 5 + 5);
    const auto pods = ThePlayer().GetItems(ItemType::Weapon);
    EXPECT_EQ(std::ranges::count(pods, "RocketPod", &Item::DataId), 1);
    EXPECT_FALSE(ThePlayer().HasOffer(offer.dataId));

    const Transactions sent = Sent(run);
    EXPECT_THAT(sent.Lines, ElementsAre("BuyOffer Get Hard 150 250", "BuyOffer Get Soft 3000 4000",
                                        "BuyOffer Get Fuel 5 10", "BuyOffer Get RocketPod 1 1"));
    EXPECT_THAT(sent.Uids, Each(Eq("offer-uid")));
}

TEST_F(Economy, AnOfferCompletedWithoutBeingChosenGrantsNothingAndAsksForARestart) {
    const OfferData& offer = *LoadManager::OffersData().front();
    // Calls the handler of a completed purchase directly, without BuyOffer, so the game has no
    // chosen offer to grant.
    game.OnPurchaseConsumable({.ProductId = offer.productId, .StoreTransactionId = "s", .CurrencyCode = "USD"}, "uid");
    EXPECT_EQ(Balance(CurrencyType::Hard), 100);
    // The offer stays open, since its rewards were not given.
    EXPECT_TRUE(ThePlayer().HasOffer(offer.dataId));
    EXPECT_EQ(run.GetScene().Time().Scale, 0);
    EXPECT_THAT(Sent(run).Lines, IsEmpty());
}

} // namespace
} // namespace cinderline
