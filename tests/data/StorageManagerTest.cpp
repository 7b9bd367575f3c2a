/*
 * Follows a saved game through StorageManager: loading it, saving it, handing out item ids,
 * building the train, and choosing offers and bonuses. Tests add any extra records first, then
 * call Launch, which loads the records and the saved text, and then check the shared player or the
 * text that reached the disk. StorageManager's state is static, so Me always refers to the player
 * of the latest load. The clock belongs to the game and moves only when a test moves it.
 */
#include "data/StorageManager.h"

#include "data/LoadManager.h"
#include "data/SmallContent.h"
#include "data/records/BonusData.h"
#include "data/records/OfferData.h"
#include "support/TimeZone.h"

namespace cinderline {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

struct StorageManagerTest : SmallContent {
    // Records are loaded before the saved text, because the storage looks up levels and items in
    // them. Records added after this call are therefore not seen.
    void Launch(std::string_view savedText = "") {
        LoadRecords(Game);
        Game.Prefs.SetString("Storage", savedText);
        HadSave = StorageManager::LoadStorage();
    }

    // Opens the preferences anew from the folder, so it shows what was really written and not what
    // Game.Prefs holds in memory.
    std::string OnDisk() const { return FilePreferences(Game.DataFolder.Path()).GetString("Storage"); }

    static Player& Me() { return StorageManager::Player(); }

    // Returns the id that SaveItem put in place of NewId, or EmptyId, -1, when the item was
    // refused.
    static int Store(ItemType type) {
        const auto item = std::make_shared<Item>(Item::NewId, type);
        return StorageManager::SaveItem(item) ? item->Id : Item::EmptyId;
    }

    static std::vector<int> Ids(const std::vector<ItemPtr>& items) {
        std::vector<int> ids;
        std::ranges::transform(items, std::back_inserter(ids), &Item::Id);
        return ids;
    }

    // Pins local time to UTC, on which the expected first launch text, the offer hours and the
    // change of day below depend.
    TimeZone Zone{"UTC0"};
    bool HadSave = false;
};

TEST_F(StorageManagerTest, TheFirstLaunchSavesAGameThatTheNextOneFinds) {
    Launch();
    EXPECT_FALSE(HadSave);
    EXPECT_THAT(OnDisk(), HasSubstr(R"("LaunchNumber":0)"));
    EXPECT_TRUE(StorageManager::GetLevel(1)->Enabled);
    EXPECT_FALSE(StorageManager::GetLevel(7)->Enabled);
    // Level 2 is Closed, whose record is not enabled, so the answer is level 1 instead.
    EXPECT_EQ(StorageManager::GetLevel(2)->Index, 1);

    StorageManager::InitFirstLaunch();
    // The fuel of 6 is the configuration's maxFuel.
    EXPECT_THAT(OnDisk(), HasSubstr(R"("Currencies":{"Fuel":6,"Soft":0,"Hard":0},)"
                                    R"("FirstLaunch":"2027-01-05T12:00:00+00:00","LaunchNumber":1)"));
    const std::string session = StorageManager::SessionUid();
    // Clear and a second load stand in for a restart. Loading alone does not raise LaunchNumber,
    // but it does begin a new session.
    StorageManager::Clear();
    EXPECT_TRUE(StorageManager::LoadStorage());
    EXPECT_EQ(Me().LaunchNumber, 1);
    EXPECT_NE(StorageManager::SessionUid(), session);
}

TEST_F(StorageManagerTest, EveryUnreadableTextIsKeptBeforeANewGameReplacesIt) {
    Launch("{cut off");
    EXPECT_TRUE(HadSave);
    EXPECT_THAT(OnDisk(), HasSubstr(R"("LaunchNumber":0)"));
    // This one is valid JSON but no saved game. It must be kept beside the first text, not over
    // it, which is why all the files in the folder are read below.
    Game.Prefs.SetString("Storage", "[]");
    StorageManager::LoadStorage();

    std::vector<std::string> texts;
    for (const auto& file : fs::directory_iterator(Game.DataFolder.Path()))
        texts.push_back(Game.DataFolder.Read(file.path().filename()));
    EXPECT_THAT(texts, IsSupersetOf({"{cut off", "[]"}));
}

TEST_F(StorageManagerTest, AFailedSaveSaysSoAndTheNextOneTriesAgain) {
    Launch();
    Me().SetLevel(12);
    const fs::path file = Game.DataFolder.Path() / "prefs.json";
    fs::remove(file);
    // A directory with something in it now has the name of the preferences file, so the file can
    // be neither written nor moved into place.
    fs::create_directories(file / "in the way");
    EXPECT_FALSE(StorageManager::SaveStorage());
    fs::remove_all(file);
    // Nothing has changed since the failed attempt, so a save that counted the data as already
    // written would leave level 12 off the disk.
    EXPECT_TRUE(StorageManager::SaveStorage());
    EXPECT_THAT(OnDisk(), HasSubstr(R"("Level":12)"));
}

TEST_F(StorageManagerTest, QuittingBeforeTheGameIsLoadedDoesNotSaveOverIt) {
    Game.Prefs.SetString("Storage", "{}");
    EXPECT_FALSE(StorageManager::SaveStorage());
    EXPECT_EQ(Game.Prefs.GetString("Storage"), "{}");
}

TEST_F(StorageManagerTest, IdsContinueWithinTheirRangeUntilItIsUsedUp) {
    // The highest id in a range counts, not the last one listed or the first gap: trains go on
    // from 1003 to 1004 although 1001 is free. Carriages go on from 2998 to 2999, and the next
    // would be 3000, which belongs to weapons, so it is refused. Enemies have no range at all.
    Launch(R"({"Player":{"Items":[{"Id":1003},{"Id":1000},{"Id":2998}]}})");
    EXPECT_EQ(Store(ItemType::Train), 1004);
    EXPECT_EQ(Store(ItemType::Ability), 4000);
    EXPECT_EQ(Store(ItemType::Carriage), 2999);
    EXPECT_EQ(Store(ItemType::Carriage), -1);
    EXPECT_EQ(Store(ItemType::Weapon), 3000);
    EXPECT_EQ(Store(ItemType::Enemy), -1);
}

TEST_F(StorageManagerTest, SlotsRefuseIdsOfAnotherRange) {
    Launch();
    StorageManager::SaveTrainPartId(2, 2001);
    StorageManager::SaveTrainPartId(2, 3005);
    StorageManager::SaveWeaponId(2, 1, 3001);
    StorageManager::SaveWeaponId(2, 1, 0);
    // The refused ids 3005 and 0 leave the earlier ones in place instead of emptying the slots.
    EXPECT_EQ(Me().GetPart(2).Id, 2001);
    EXPECT_EQ(Me().GetPart(2).GetWeapon(1), 3001);
}

TEST_F(StorageManagerTest, TheBaseTrainIsABareLocomotiveUntilTheTutorialIsOver) {
    Launch();
    EXPECT_EQ(StorageManager::LoadTrainPartId(0), 1000);
    EXPECT_THAT(Ids(Me().Items), ElementsAre(1000));
    EXPECT_EQ(Me().GetItem(1000)->Level, 0);

    Me().SetTutorialStep(Player::TutorialDone);
    Me().LastBattleSoft = 40;
    // Drops the tutorial's locomotive, so the configured train can be built and its ids start
    // again at 1000.
    StorageManager::ResetItems();
    EXPECT_EQ(StorageManager::LoadTrainPartId(0), 1000);
    EXPECT_EQ(StorageManager::LoadTrainPartId(1), 2000);
    // The configuration leaves the first slot null and puts a gun in the second. Wagon's gun is
    // made after it and gets 3001.
    EXPECT_THAT(Ids(StorageManager::LoadWeapons(0, 2)), ElementsAre(-1, 3000));
    EXPECT_THAT(Ids(StorageManager::LoadWeapons(1, 1)), ElementsAre(3001));
    EXPECT_THAT(Ids(StorageManager::LoadAbilities(3)), ElementsAre(-1, 4000, -1));
    EXPECT_EQ(Me().GetItem(1000)->Level, 2);
    EXPECT_EQ(Me().GetItem(4000)->Level, 4);
    EXPECT_EQ(Me().GetCurrency(CurrencyType::Soft), 40);
}

TEST_F(StorageManagerTest, UnusableItemsLeaveTheirSlotsEmptyButStayInTheGame) {
    Launch(R"({"Player":{"TutorialStep":1000, "Currencies":{"Soft":900}, "Abilities":{"0":3003},
        "Items":[{"Id":1000,"Type":1000,"DataId":"Gone"}, {"Id":2000,"Type":2000,"DataId":"Engine"},
                 {"Id":3000,"Type":3000,"DataId":"Retired"}, {"Id":3001,"Type":3000,"DataId":"Mend"},
                 {"Id":3003,"Type":3000,"DataId":"Gun","Level":99}],
        "Train":[{"Id":1000,"Weapons":{"0":3000,"1":3001,"2":3002,"3":3003}}, {"Id":2000}, {"Id":2001}]}})");
    // Item 1000 names a record that does not exist. A train cannot run without a locomotive, so
    // slot 0 gets a new one, 1001, while the other slots just stay empty: 2000 names a
    // locomotive's record and 2001 has no item.
    EXPECT_EQ(StorageManager::LoadTrainPartId(0), 1001);
    EXPECT_EQ(StorageManager::LoadTrainPartId(1), -1);
    EXPECT_EQ(StorageManager::LoadTrainPartId(2), -1);
    // Slot by slot: a record that is not enabled, an ability's record, no such item, and a usable
    // gun. Level 99 does not rule the gun out, though its record lists two levels, and it keeps
    // its slot although the locomotive was replaced.
    EXPECT_THAT(Ids(StorageManager::LoadWeapons(0, 4)), ElementsAre(-1, -1, -1, 3003));
    EXPECT_THAT(Ids(StorageManager::LoadAbilities(1)), ElementsAre(-1));
    EXPECT_THAT(Ids(Me().Items), ElementsAre(1000, 2000, 3000, 3001, 3003, 1001));
    EXPECT_EQ(Me().GetCurrency(CurrencyType::Soft), 900);
}

TEST_F(StorageManagerTest, TheFirstOpenOfferNotYetBoughtIsOffered) {
    Add("Offers/A", R"({"enabled": true, "fromDate": "05/01/2027 12:00:00", "toDate": "05/01/2027 13:00:00"})");
    Add("Offers/B", R"({"enabled": true, "noTimer": true, "fromPlayerLevel": 1})");
    Launch();
    EXPECT_EQ(DataIdOf(StorageManager::GetCurrentOffer()), "A");
    // Exactly 13:00:00, the end of offer A: both ends of the window still belong to it.
    Game.Time.Advance(3600);
    EXPECT_EQ(DataIdOf(StorageManager::GetCurrentOffer()), "A");
    Me().CompleteOffer("A");
    EXPECT_EQ(StorageManager::GetCurrentOffer(), nullptr) << "B is for a higher level";
    Me().SetLevel(1);
    EXPECT_EQ(DataIdOf(StorageManager::GetCurrentOffer()), "B");
    Game.Time.Advance(1);
    EXPECT_EQ(DataIdOf(StorageManager::GetCurrentOffer()), "B");
    Me().CompleteOffer("B");
    EXPECT_EQ(StorageManager::GetCurrentOffer(), nullptr);
}

TEST_F(StorageManagerTest, TheOfferPopupOpensOnceADayAndOnceAtEachEvenLevel) {
    Launch();
    // The first check of the day opens at any level, here 1. After that, level 2 opens it once
    // more, and the odd level 3 does not.
    for (const auto& [level, opens] : {std::pair{1, true}, {1, false}, {2, true}, {2, false}, {3, false}}) {
        Me().SetLevel(level);
        EXPECT_EQ(StorageManager::CheckOfferPopup(), opens) << level;
    }
    // From noon this reaches midnight, so the calendar day counts and not 24 hours.
    Game.Time.SetNow(Now() + 12h);
    EXPECT_TRUE(StorageManager::CheckOfferPopup());
}

TEST_F(StorageManagerTest, ABonusIsGivenOnceWithinItsLevelsAndThenTheNextOneIs) {
    Add("Bonus/Coal", R"({"enabled": true, "fromPlayerLevel": 3, "toPlayerLevel": 5, "currencyRewards": [{}]})");
    Add("Bonus/Coke", R"({"enabled": true, "fromPlayerLevel": 4, "toPlayerLevel": 9, "currencyRewards": [{}]})");
    Launch();
    // Both ends of a level range are included. At 5 both bonuses are open and Coal comes first.
    // The loop ends on that level, so completing Coal below brings up Coke.
    for (const auto& [level, given] : {std::pair{2, ""}, {3, "Coal"}, {6, "Coke"}, {5, "Coal"}}) {
        Me().SetLevel(level);
        EXPECT_EQ(DataIdOf(StorageManager::GetBonus(BonusType::OutOfFuel)), given) << level;
    }
    Me().CompleteBonus("Coal");
    EXPECT_EQ(DataIdOf(StorageManager::GetBonus(BonusType::OutOfFuel)), "Coke");
    Me().CompleteBonus("Coke");
    EXPECT_EQ(StorageManager::GetBonus(BonusType::OutOfFuel), nullptr);
}

TEST_F(StorageManagerTest, ASkippedTutorialLeavesNoOldIdInAnySlot) {
    Launch(R"({"Player":{"Abilities":{"0":4000,"2":4001},
        "Items":[{"Id":1000,"Type":1000,"DataId":"Engine"}, {"Id":2000,"Type":2000,"DataId":"Wagon"},
                 {"Id":2001,"Type":2000,"DataId":"Wagon"}, {"Id":3000,"Type":3000,"DataId":"Gun"},
                 {"Id":3001,"Type":3000,"DataId":"Gun"}, {"Id":3002,"Type":3000,"DataId":"Gun"},
                 {"Id":4000,"Type":4000,"DataId":"Mend"}, {"Id":4001,"Type":4000,"DataId":"Mend"}],
        "Train":[{"Id":1000,"Weapons":{"0":3000,"3":3002}}, {"Id":2000,"Weapons":{"0":3001}}, {"Id":2001}]}})");
    // The old train used ids 2001, 3002 and 4001 in slots that the start train leaves empty. If
    // the reset kept those slots, new items with the same ids would mount themselves there.
    StorageManager::ResetItems();
    Me().SetTutorialStep(Player::TutorialDone);
    // Builds the start train, which takes 1000, 2000, 3000, 3001 and 4000. It has to happen before
    // new items are saved, or they would get these ids.
    EXPECT_EQ(StorageManager::LoadTrainPartId(0), 1000);
    EXPECT_EQ(StorageManager::LoadTrainPartId(1), 2000);
    // The start train has two parts, two guns and one ability: the next of each takes an id that the old train had.
    for (const auto& [type, dataId] : {std::pair{ItemType::Carriage, "Wagon"},
                                       {ItemType::Weapon, "Gun"},
                                       {ItemType::Weapon, "Gun"},
                                       {ItemType::Ability, "Mend"}})
        ASSERT_TRUE(StorageManager::SaveItem(MakeItem(type, *LoadManager::GetItemData(dataId))));
    // The new carriage is 2001, the guns are 3002 and 3003, and the ability is 4001, yet none of
    // them shows up in an old slot.
    EXPECT_EQ(StorageManager::LoadTrainPartId(2), Item::EmptyId);
    EXPECT_THAT(Ids(StorageManager::LoadWeapons(0, 4)), ElementsAre(-1, 3000, -1, -1));
    EXPECT_THAT(Ids(StorageManager::LoadAbilities(3)), ElementsAre(-1, 4000, -1));
}

} // namespace
} // namespace cinderline
