/*
 * Checks how the saved debug bits choose the log categories that are written, and how the switches
 * of the debug panel change and keep those bits. Launch follows the order of a start: the number
 * goes into the preferences, StorageManager reads it, and DebugManager is then initialised.
 * Written probes the outcome by logging one line in each listed category and seeing which of them
 * come through.
 */
#include "services/DebugManager.h"

#include "services/DebugOptions.h"
#include "services/TelemetryStage.h"
#include "support/TimeZone.h"

namespace cinderline {
namespace {

using namespace testing;
using namespace std::chrono;

// Written reports in this order, and the ElementsAre checks rely on it.
constexpr Log Categories[] = {Log::Game, Log::Celvo, Log::FB, Log::FCM, Log::FMOD, Log::Storage, Log::GEO, Log::Notify};

struct DebugManagerTest : Test {
    DebugManagerTest() { Game.Load(R"({"CrashReportManager": {}, "DebugOptions": {}})"); }

    /// Starts the log as a launch does, with these bits saved.
    void Launch(int savedBits) {
        Game.Prefs.SetInt("Debug", savedBits);
        StorageManager::LoadDebugSettings();
        DebugManager::Initialize(DebugOptions::Current());
    }

    /// The categories whose lines are written now.
    std::vector<Log> Written() {
        // Drops what was logged before, so a test that needs earlier lines has to read them first.
        Game.Logged.clear();
        for (const Log category : Categories)
            DebugManager::LogMessage(category, "x");
        std::vector<Log> written;
        for (const Log category : Categories)
            if (std::ranges::any_of(Game.Logged, [&](const LogEntry& entry) {
                    // Compares the end only, because the time of day stands in front.
                    return entry.Message.ends_with("[" + NameOf(category) + "] x");
                }))
                written.push_back(category);
        return written;
    }

    const DebugPanel::Entry& Entry(std::string_view label) const {
        const auto& entries = Game.Panel.Entries();
        // The label has to match an existing entry exactly, since the result of the search is
        // dereferenced directly.
        return *std::ranges::find(entries, label, &DebugPanel::Entry::Label);
    }

    TimeZone Zone{"UTC0"};
    StageWith<FixedDevice, GameData, BackendWorld> Game;
};

TEST_F(DebugManagerTest, TheSavedBitsSayWhichCategoriesAreWritten) {
    EXPECT_THAT(Written(), IsEmpty()) << "before the start-up has read the bits";
    Launch(0);
    EXPECT_THAT(Written(), ElementsAre(Log::Game, Log::Celvo, Log::FB, Log::FCM, Log::Storage, Log::GEO, Log::Notify));
    // Bit 4 works the other way round from its neighbours: it turns the sound lines on, while 2, 8
    // and 16 turn lines off. So 0 leaves out FMOD alone, and 26 silences Storage, Celvo and FB as
    // well, with FMOD still off because 4 is not part of 26.
    Launch(4);
    EXPECT_THAT(Written(), ElementsAreArray(Categories));
    Launch(2 + 8 + 16);
    EXPECT_THAT(Written(), ElementsAre(Log::Game, Log::FCM, Log::GEO, Log::Notify));

    // Hour, minute and second have one digit each, so the padding with zeros shows.
    Game.Time.SetNow(sys_days{2027y / 1 / 5} + 9h + 5min + 3s);
    Game.Logged.clear();
    DebugManager::LogMessage(Log::Game, "x");
    EXPECT_EQ(Game.Logged.at(0).Message, "09:05:03 [Game] x");
}

TEST_F(DebugManagerTest, TheSwitchesChangeTheirOwnBitAndAreThereAfterARestart) {
    // Bit 1 belongs to none of the switches pressed here and has to survive. Sound adds 4, storage
    // adds 2, and celvo, pressed twice, ends where it began: 1 + 2 + 4 = 7.
    Launch(1);
    Entry("Show sound logs").Press();
    Entry("Show storage logs").Press();
    Entry("Show celvo logs").Press();
    Entry("Show celvo logs").Press();
    EXPECT_EQ(StorageManager::DebugSettings(), 1 + 2 + 4);
    EXPECT_THAT(Written(), ElementsAre(Log::Game, Log::Celvo, Log::FB, Log::FCM, Log::FMOD, Log::GEO, Log::Notify));
    ASSERT_TRUE(StorageManager::SaveStorage());

    DebugManager::Clear();
    // Reads the preferences from the folder again, as a new process would, so only what
    // SaveStorage wrote can come back.
    Game.Prefs = FilePreferences(Game.DataFolder.Path());
    Launch(Game.Prefs.GetInt("Debug"));
    EXPECT_TRUE(Entry("Show sound logs").IsOn());
    // A switch tells whether lines are shown, not whether its bit is set: bit 2 is set here, and
    // the storage switch is off.
    EXPECT_FALSE(Entry("Show storage logs").IsOn());
    EXPECT_TRUE(Entry("Show celvo logs").IsOn());
    EXPECT_EQ(StorageManager::DebugSettings(), 1 + 2 + 4);
}

TEST_F(DebugManagerTest, SaveLogsWorksOnceTheStartUpHasReadTheBits) {
    const std::filesystem::path logs = Game.AppFolder.Path() / "Logs";
    // The entry is in the panel before the launch, but pressing it then has no effect, not even an
    // empty folder.
    Entry("Save logs").Press();
    EXPECT_FALSE(std::filesystem::exists(logs));
    Launch(0);
    Entry("Save logs").Press();
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(logs)), 1);
    EXPECT_TRUE(std::ranges::any_of(Game.Logged, [](const LogEntry& entry) {
        return entry.Message.find("[Game] saving logs to ") != std::string::npos;
    }));
}

} // namespace
} // namespace cinderline
