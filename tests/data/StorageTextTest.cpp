/*
 * Turns a saved game into JSON text and back, and checks both directions to the character. The
 * fixed local time zone and the stage are set up before a test reads or writes, because times are
 * written with the local offset. Texts that hold a uid carry a placeholder, filled in from the
 * storage under test, since a uid differs from game to game. The later tests cover what the reader
 * forgives, what it refuses as a whole, and how it moves times into the local zone.
 */
#include "data/StorageText.h"

#include "support/Stage.h"
#include "support/TimeZone.h"

namespace cinderline {
namespace {

struct StorageText : testing::Test {
    // A POSIX zone string counts hours west of Greenwich, so "EET-2" is two hours east. The
    // "+02:00" offsets in the texts below match it and come back unchanged.
    TimeZone Zone{"EET-2"};
    Backstage Game;
};

// Replaces the first "<uid>", whose five characters are the count given here. The text must
// contain the mark: without it `find` gives npos and `replace` throws std::out_of_range.
std::string WithUid(std::string text, const std::string& uid) {
    return text.replace(text.find("<uid>"), 5, uid);
}

TEST_F(StorageText, ANewGameIsWrittenExactly) {
    const Storage storage;
    EXPECT_EQ(WriteStorage(storage),
              WithUid(R"({"Player":{"LastOffers":{},"LastBonuses":[],"LastPurchaseTrUid":{},"Uid":"<uid>",)"
                      R"("PlayerName":"none","Level":0,"Currencies":{},"FirstLaunch":"0001-01-01T00:00:00",)"
                      R"("LaunchNumber":0,"TotalGameTime":0,"TotalBattles":0,"BattleAttempts":{},)"
                      R"("TotalPurchasesAmount":0.0,"PlayerCategory":0,"LastFuel":"0001-01-01T00:00:00",)"
                      R"("LastBattleSoft":0,"LastLevel":0,"LastBattleResult":false,)"
                      R"("LastOfferPopup":"0001-01-01T00:00:00","LastOfferPopupLevel":0,"TutorialStep":0,)"
                      R"("CurrentGameLevel":0,"Abilities":{},"Items":[],"GameLevels":[],"Train":[]},)"
                      R"("Settings":{"Game":0}})",
                      storage.Player.Uid()));
}

TEST_F(StorageText, APlayedGameComesBackToTheCharacterButForItsUid) {
    // The keys "2" before "-1" and "1" before "0" are out of numeric order on purpose: the
    // comparison holds only if their order survives. The quoted name, the non-ASCII letter, the
    // null DataId and the time with seven decimals must also come back as they stand.
    const std::string text =
        R"({"Player":{"LastOffers":{"Starter":{"ShowCount":2,"Completed":true,"Uid":"o-1"}},"LastBonuses":["Coal"],)"
        R"("LastPurchaseTrUid":{"gems":"t-1"},"Uid":"<uid>","PlayerName":"Zoë \"Z\"","Level":3,)"
        R"("Currencies":{"Fuel":5,"Soft":120},"FirstLaunch":"2024-03-05T14:07:09.25+02:00","LaunchNumber":4,)"
        R"("TotalGameTime":600,"TotalBattles":7,"BattleAttempts":{"2":1,"-1":6},"TotalPurchasesAmount":5.99,)"
        R"("PlayerCategory":1,"LastFuel":"2024-03-06T00:00:00.0000001+02:00","LastBattleSoft":55,"LastLevel":2,)"
        R"("LastBattleResult":true,"LastOfferPopup":"2024-03-07T10:00:00+02:00","LastOfferPopupLevel":8,)"
        R"("TutorialStep":1000,"CurrentGameLevel":9,"Abilities":{"1":-1,"0":4000},)"
        R"("Items":[{"Id":1000,"Type":1000,"DataId":"Engine","Deleted":false,"Level":2,"Count":1},)"
        R"({"Id":3000,"Type":3000,"DataId":null,"Deleted":true,"Level":0,"Count":3}],)"
        R"("GameLevels":[{"Index":1,"Enabled":true,"Complited":true,"Stars":3}],)"
        R"("Train":[{"Id":1000,"Weapons":{"0":3000,"1":-1}}]},"Settings":{"Game":5}})";
    const auto storage = ReadStorage(WithUid(text, "old"));
    ASSERT_TRUE(storage);
    // The text said "old", yet the uid has 36 characters, so the one in the text is not kept. That
    // is why the expected text is filled with the new uid.
    EXPECT_EQ(storage->Player.Uid().size(), 36u);
    EXPECT_EQ(WriteStorage(*storage), WithUid(text, storage->Player.Uid()));
}

TEST_F(StorageText, ReadingSkipsWhatIsNullOrUnknownAndAppliesTheSettersRules) {
    // A null member leaves the default, so the name stays "none", and negative numbers end at 0.
    // "sOFT" shows that currency names match whatever their case.
    const auto storage = ReadStorage(R"({"Future": [1], "Settings": {"Game": -4}, "Player": {
        "PlayerName": null, "Level": -3, "Currencies": {"sOFT": 9, "Hard": null}, "LastOffers": {"a": null, "b": {}},
        "Abilities": null, "Items": [null, {"Id": 5}], "GameLevels": [null], "Train": [null, {"Id": 2000}]}})");
    ASSERT_TRUE(storage);
    const Player& player = storage->Player;
    EXPECT_EQ(storage->Settings.Game(), 0);
    EXPECT_EQ(player.PlayerName, "none");
    EXPECT_EQ(player.Level(), 0);
    EXPECT_EQ(player.GetCurrency(CurrencyType::Soft), 9);
    EXPECT_EQ(player.LastOffers.Find("b")->Uid.size(), 36u);
    EXPECT_EQ(player.Items.size(), 1u);
    EXPECT_TRUE(player.GameLevels.empty());
    // A null in Train still takes up place 0, which leaves the second wagon at 1, while in Items
    // and GameLevels a null is dropped.
    EXPECT_EQ(player.Train.at(1).Id, 2000);
}

TEST_F(StorageText, HostileTextsAreUnreadable) {
    const auto player = [](const std::string& members) { return R"({"Player":{)" + members + "}}"; };
    // The brackets balance, so the depth is the one thing wrong with this value. It sits under an
    // unknown member, which shows that skipping a value has to cope with nesting as well.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Unlike nulls and unknown members, these make the whole text unreadable. Among them,
    // 3000000000 is past the 32-bit maximum of 2147483647, "1x" merely starts with a number, and
    // February 30 does not exist.
    for (const std::string& text :
         {std::string(R"({"Player":{"Lev)"), std::string("null"), std::string("[]"), std::string("{\"a\":\"\xff\"}"),
          player(R"("Deep":)" + deep + R"(,"a":1,"b":2)"), player(R"("Level":"high")"), player(R"("Level":3000000000)"),
          player(R"("Level":1.5)"), player(R"("TotalPurchasesAmount":1e300)"), player(R"("Items":{})"),
          player(R"("Items":[3])"), player(R"("Currencies":{"Gold":1})"), player(R"("Abilities":{"1x":1})"),
          player(R"("LastFuel":"2024-02-30T00:00:00")"),
          player(R"("LastFuel":"2024-02-03T00:00:00.)" + std::string(200'000, '1') + "\"")})
        EXPECT_FALSE(ReadStorage(text)) << text.substr(0, 60);
}

TEST_F(StorageText, TimesComeBackAsLocalTimes) {
    const TimeZone west("NST3:30");
    // 14:07 at +02:00 is 12:07 UTC, hence 08:37 at -03:30. Decimals past the seventh are cut, not
    // rounded, and a time without an offset counts as local. The last case falls in the year 10000
    // in UTC and is held at 9999-12-30T00:00 UTC, which is 20:30 the evening before.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05T14:07:09.25+02:00", "2024-03-05T08:37:09.25-03:30"},
        {"2024-03-05T01:00:00.123456789Z", "2024-03-04T21:30:00.1234567-03:30"},
        {"2024-03-05T01:00:00", "2024-03-05T01:00:00-03:30"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59-14:00", "9999-12-29T20:30:00-03:30"}};
    for (const auto& [read, written] : cases)
        EXPECT_EQ(FormatSavedTime(ParseSavedTime(read).value()), written);
}

} // namespace
} // namespace cinderline
