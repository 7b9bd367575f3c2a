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
