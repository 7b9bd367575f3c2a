#include "data/StorageManager.h"
#include "data/StorageText.h"
#include "game/VeteranRecord.h"
#include "platform/Files.h"
#include "support/GameRun.h"
#include "ui/UIController.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::SizeIs;

/// Long enough for the depot to be built and a battle to be under way.
constexpr double PlaySeconds = 10;

/// Starts the game from the saved text into the depot, and from there into the current level when it can.
void PlayFrom(GameRun& run) {
    ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().AllLoaded(); }));
    run.TheGame().LoadGame();
    run.Run(PlaySeconds);
    if (run.TheGame().LevelIndex() == Game::DepotLoaded)
        run.TheGame().Controller->DoCommand(UICommand::StartLevel, 0);
    run.Run(PlaySeconds);
}

bool KeptAside(const GameRun& run) {
    return fs::exists(run.Data.Path() / "Storage-unreadable.txt");
}

/// Saved games that a player's file could hold after an edit, a bug of an older version or a bad disk. They read, and
/// the game plays on them: what it cannot use it leaves out, and nothing throws.
TEST(OddSavedGames, ReadableButStrangeRecordsArePlayed) {
    const struct {
        const char* Name;
        std::function<void(Json&)> Change;
    } cases[] = {
        {"levels far beyond the price lists and below 0, and a negative count",
         [](Json& p) {
             p["Items"][0]["Level"] = 9999, p["Items"][2]["Level"] = 500, p["Items"][4]["Level"] = -3;
             p["Items"][3]["Count"] = -4;
         }},
        {"items mounted twice, and a carriage in a weapon slot",
         [](Json& p) {
             p["Train"][1] = {{"Id", 1000}, {"Weapons", {{"0", 3000}}}};
             p["Train"][0]["Weapons"]["1"] = 2000;
             p["Abilities"]["1"] = 4000;
         }},
        {"forty train parts, and slots numbered far out",
         [](Json& p) {
             for (int i = 0; i < 40; ++i)
                 p["Train"].push_back({{"Id", 2000}, {"Weapons", Json::object()}});
             p["Train"][0]["Weapons"]["999999"] = 3001, p["Abilities"]["-7"] = 4000;
         }},
        {"items of the wrong type, of no record and with one id",
         [](Json& p) {
             p["Items"][0]["Type"] = 3000, p["Items"][2]["Type"] = 1000;
             p["Items"][1]["DataId"] = "Nope", p["Items"][3]["DataId"] = "";
             p["Items"].push_back({{"Id", 1000}, {"Type", 2000}, {"DataId", "Gunwagon"}});
         }},
        {"levels, balances and a tutorial step that no game has",
         [](Json& p) {
             p["CurrentGameLevel"] = 123456, p["TutorialStep"] = 40;
             p["Currencies"]["Soft"] = -50, p["Currencies"]["Fuel"] = -3;
             p["GameLevels"] = {{{"Index", 99999}, {"Enabled", true}, {"Complited", true}, {"Stars", 99}},
                                {{"Index", -5}, {"Enabled", true}}};
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Json saved = Json::parse(Veteran());
        change(saved["Player"]);
        ASSERT_TRUE(ReadStorage(saved.dump()));
        GameRun run(saved.dump());
        PlayFrom(run);
        EXPECT_FALSE(KeptAside(run));
        EXPECT_THAT(run.Events("BattleStart"), SizeIs(1)) << "a battle began";
        EXPECT_TRUE(ReadStorage(WriteStorage(StorageManager::Storage()))) << "what it saves reads back";
    }
}

/// How many slots of the record name each item.
std::map<int, int> Mounts(const Json& player) {
    std::map<int, int> mounts;
    const auto count = [&](const Json& id) {
        if (id.get<int>() > 0)
            ++mounts[id.get<int>()];
    };
    for (const Json& part : player.at("Train")) {
        count(part.at("Id"));
        for (const Json& weapon : part.value("Weapons", Json::object()))
            count(weapon);
    }
    for (const Json& ability : player.at("Abilities"))
        count(ability);
    return mounts;
}

/// An item that an edited record mounts in two places keeps the first of them, as the train is built, and
/// loses the other, which would otherwise bring it back there once it is taken off the first.
TEST(OddSavedGames, AnItemMountedTwiceKeepsOnlyItsFirstMount) {
    const struct {
        const char* Name;
        std::function<void(Json&)> Change;
        const char* Dropped;
        const char* Where;
    } cases[] = {
        {"one carriage in two train slots",
         [](Json& p) {
             p["Train"].push_back({{"Id", 2000}});
         },
         "/Train/2/Id", "Item 2000 is mounted twice: dropped from train slot 2"},
        {"one gun on the locomotive and on the carriage",
         [](Json& p) {
             p["Train"][1]["Weapons"] = {{"0", 3000}};
         },
         "/Train/1/Weapons/0", "Item 3000 is mounted twice: dropped from weapon slot 0 of train slot 1"},
        {"one gun in both slots of the locomotive", [](Json& p) { p["Train"][0]["Weapons"]["1"] = 3000; },
         "/Train/0/Weapons/1", "Item 3000 is mounted twice: dropped from weapon slot 1 of train slot 0"},
        {"one ability in two slots", [](Json& p) { p["Abilities"]["3"] = 4000; }, "/Abilities/3",
         "Item 4000 is mounted twice: dropped from ability slot 3"},
    };
    for (const auto& [name, change, dropped, where] : cases) {
        SCOPED_TRACE(name);
        Json saved = Json::parse(Veteran());
        change(saved["Player"]);
        std::vector<std::string> lines;
        const EngineLog::Subscription log{[&](const LogEntry& entry) { lines.push_back(entry.Message); }};
        GameRun run(saved.dump());
        run.ToDepot();

        const Json loaded = Json::parse(WriteStorage(StorageManager::Storage()))["Player"];
        EXPECT_EQ(loaded.at(Json::json_pointer(dropped)), -1);
        const auto mounts = Mounts(loaded);
        EXPECT_EQ(mounts.size(), Mounts(saved["Player"]).size()) << "every item keeps a mount";
        EXPECT_TRUE(std::ranges::all_of(mounts, [](const auto& entry) { return entry.second == 1; }));
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) { return line.ends_with(where); }));
    }
}

/// An older game kept the guns of a slot that the part swapped in had no room for: a Pioneer's third slot still
/// naming the Cannon since mounted on the Gunwagon. The gun stays where the train carries it.
TEST(OddSavedGames, AGunNamedBeyondAPartsRoomStaysWhereTheTrainCarriesIt) {
    Json saved = Json::parse(Veteran());
    Json& train = saved["Player"]["Train"];
    train[0]["Weapons"] = {{"0", -1}, {"1", 3001}, {"2", 3000}};
    train[1]["Weapons"] = {{"0", 3000}};
    GameRun run(saved.dump());
    run.ToDepot();

    const Json loaded = Json::parse(WriteStorage(StorageManager::Storage()))["Player"];
    EXPECT_EQ(loaded.at(Json::json_pointer("/Train/1/Weapons/0")), 3000);
    EXPECT_EQ(loaded.at(Json::json_pointer("/Train/0/Weapons/2")), -1);

    // Mounting it anywhere else clears every other slot that names it.
    StorageManager::SaveWeaponId(0, 0, 3000);
    const Json remounted = Json::parse(WriteStorage(StorageManager::Storage()))["Player"];
    EXPECT_EQ(remounted.at(Json::json_pointer("/Train/1/Weapons/0")), -1);
    EXPECT_EQ(Mounts(remounted).at(3000), 1);
}

/// Texts that are no saved game: each is kept aside whole, and the game begins anew.
TEST(OddSavedGames, UnreadableTextsAreKeptAsideAndANewGameBegins) {
    const std::string cases[] = {
        R"({"Player":{"Level":1,"Items":[{"Id":1000,"Type":1000,"DataId":"Pion)",
        std::string(100'000, '{'),
        R"({"Player":{"Train":[{"Id":1000,"Weapons":{"0":)" + std::string(100'000, '[') + "}]}}",
        R"({"Player":{"Currencies":{"Soft":1e999}}})",
        R"({"Player":{"FirstLaunch":"2027-13-45T99:99:99"}})",
        R"({"Player":{"Items":[{"Id":"1000"}]}})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        GameRun run(text);
        ASSERT_TRUE(run.RunUntil([&] { return run.TheGame().AllLoaded(); }));
        run.TheGame().LoadGame();
        run.Run(GameRun::FadeSeconds);
        ASSERT_TRUE(KeptAside(run));
        EXPECT_EQ(*ReadWholeFile(run.Data.Path() / "Storage-unreadable.txt"), text);
        EXPECT_EQ(StorageManager::Player().LaunchNumber, 1) << "a first launch";
    }
}

} // namespace
} // namespace cinderline
