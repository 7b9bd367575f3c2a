/*
 * Holds the shipped records to rules that the loader alone does not enforce: prices in the right
 * currency, distinct products and shelf places, and a start train, offer and bonus that a new
 * player really gets. The fixture loads everything in its constructor, and the tests then read the
 * records through LoadManager or start a new game through StorageManager to see what the player
 * would be given.
 */
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/BonusData.h"
#include "data/records/ConfigData.h"
#include "data/records/LevelData.h"
#include "data/records/NotificationsData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"
#include "support/GameData.h"
#include "support/SilentAudio.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

#include <set>

namespace cinderline {
namespace {

using namespace testing;

/// Every record the game ships with, loaded as the game loads it: each template made and each reference followed.
struct ShippedContent : Test {
    ShippedContent() { LoadRecords(Game); }

    // GameData gets no folder here, unlike in SmallContent, which points it at its own temporary
    // one.
    StageWith<UiArt, SilentAudio, GameData> Game;
};

/// What the store sells for real money must be unmistakable to the payment service.
template <class Pack>
void ExpectSoldFor(const std::vector<const Pack*>& packs, CurrencyType currency) {
    ASSERT_THAT(packs, SizeIs(3));
    std::set<int> places;
    for (const Pack* pack : packs) {
        SCOPED_TRACE(pack->dataId);
        EXPECT_TRUE(pack->enabled);
        EXPECT_EQ(pack->price.currency, currency);
        EXPECT_GT(pack->price.value, 0);
        EXPECT_TRUE(pack->icon);
        EXPECT_THAT(pack->title, HasSubstr("{0}"));
        places.insert(pack->index);
    }
    // The set swallows a repeated index, so two packs on one place leave fewer than three entries.
    EXPECT_THAT(places, SizeIs(3)) << "two packs of a kind share a place in the store";
}

TEST_F(ShippedContent, LoadsWholeWithEveryPoolAndPlace) {
    EXPECT_TRUE(LoadManager::Inited());
    EXPECT_EQ(LoadManager::LoadState(), 8);
    ASSERT_NE(LoadManager::Config(), nullptr);
    ASSERT_NE(LoadManager::Notifications(), nullptr);
    // The window has to lie within one day. A record running from 22:00 to 08:30 loads without an
    // error, so only this check keeps such a window out of the shipped content.
    EXPECT_LT(LoadManager::Notifications()->notificationFrom.TimeOfDay(),
              LoadManager::Notifications()->notificationTo.TimeOfDay());
    EXPECT_THAT(LoadManager::EnemiesData(), Not(IsEmpty()));
    EXPECT_THAT(LoadManager::EffectsData(), Not(IsEmpty()));
    EXPECT_THAT(LoadManager::WeaponsData(), Not(IsEmpty()));
    EXPECT_THAT(LoadManager::TrainsData(), Not(IsEmpty()));
    EXPECT_THAT(LoadManager::LevelsData(), Contains(LoadManager::Config()->startLevel));

    // A new game can be made from it and builds its start train.
    StorageManager::LoadStorage();
    StorageManager::InitFirstLaunch();
    // Must come before the first LoadTrainPartId: while the tutorial runs, that call builds a bare
    // locomotive instead of the configured start train.
    StorageManager::Player().SetTutorialStep(Player::TutorialDone);
    EXPECT_GT(StorageManager::LoadTrainPartId(0), 0);
    EXPECT_GT(StorageManager::LoadTrainPartId(1), 0);
    // An empty slot comes back as an item with id -1 and not as null, so the id has to be tested.
    // Both of the locomotive's first two slots must be filled.
    EXPECT_THAT(StorageManager::LoadWeapons(0, 2), Each(Pointee(Field(&Item::Id, Gt(0)))));
}

TEST_F(ShippedContent, TheStoreSellsThreePacksOfEachKindAtTheirOwnPrice) {
    ExpectSoldFor(LoadManager::SoftPacksData(), CurrencyType::Hard);
    ExpectSoldFor(LoadManager::FuelPacksData(), CurrencyType::Hard);
    ExpectSoldFor(LoadManager::HardPacksData(), CurrencyType::Real);

    std::set<std::string> products;
    for (const HardPackData* pack : LoadManager::HardPacksData())
        products.insert(pack->productId);
    for (const OfferData* offer : LoadManager::OffersData())
        products.insert(offer->productId);
    // Packs and offers share one set, so an id used twice, even once in each list, makes it
    // smaller than the sum of both lists. An empty id is refused separately because a single one
    // would not change the size.
    EXPECT_THAT(products, AllOf(SizeIs(LoadManager::HardPacksData().size() + LoadManager::OffersData().size()),
                                Not(Contains(""))));

    // Further along the shelf, a pack is a better bargain, at every level.
    auto soft = LoadManager::SoftPacksData();
    // Sorts a copy by shelf place, since the comparison below runs from one place to the next.
    std::ranges::sort(soft, {}, &SoftPackData::index);
    // Beyond the end of its list an amount stays at the last entry, so a high level such as 50
    // compares those.
    for (const int level : {0, 5, 50}) {
        const auto perGem = [&](const SoftPackData* pack) { return pack->amount.At(level) / pack->price.value; };
        EXPECT_LT(perGem(soft[0]), perGem(soft[1])) << "level " << level;
        EXPECT_LT(perGem(soft[1]), perGem(soft[2])) << "level " << level;
    }
}

TEST_F(ShippedContent, TheStarterOfferAndTheFuelBonusAreThereForANewPlayer) {
    StorageManager::LoadStorage();
    StorageManager::Player().SetLevel(1);
    const OfferData* offer = StorageManager::GetCurrentOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->type, OfferType::Starter);
    EXPECT_EQ(offer->price.currency, CurrencyType::Real);
    EXPECT_GT(offer->fakePrice, offer->price.value);
    EXPECT_THAT(offer->currencyRewards, Not(IsEmpty()));
    EXPECT_THAT(offer->itemRewards, Each(NotNull()));

    const BonusData* bonus = StorageManager::GetBonus(BonusType::OutOfFuel);
    ASSERT_NE(bonus, nullptr);
    EXPECT_THAT(bonus->currencyRewards, Contains(AllOf(Field(&CurrencyData::currency, CurrencyType::Fuel),
                                                       Field(&CurrencyData::value, Gt(0)))));
    StorageManager::Player().CompleteBonus(bonus->dataId);
    // Completing it leaves nothing to give, so no second bonus of this type may be open at level
    // 1: it would be handed out next.
    EXPECT_EQ(StorageManager::GetBonus(BonusType::OutOfFuel), nullptr);
}

} // namespace
} // namespace cinderline
