/*
 * Checks which log entries CrashReportManager takes for a crash, and what it writes to the Crashes
 * and Logs folders. Failures come in through the engine's log, from background tasks or from an
 * exception that ends the program. A report is written at once, while the AppCrash listeners hear
 * of the crash in a later Game.Step, so the tests read the files directly but step the game before
 * they count. The stage's clock moves when a test advances it, which lets whole texts with their
 * times be compared.
 */
#include "services/CrashReportManager.h"

#include "platform/backend/BackendClient.h"
#include "platform/push/PushClient.h"
#include "support/FixedDevice.h"
#include "support/Stage.h"
#include "support/TimeZone.h"

#include <gmock/gmock.h>

#include <thread>

namespace cinderline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct CrashReportManagerTest : Test {
    CrashReportManagerTest() {
        // Loading brings the manager in, so the listener is added after it.
        Game.Load(R"({"CrashReportManager": {}})");
        CrashReportManager::Instance().AppCrash.Add([this] { ++Crashes; });
    }

    /// Fails on a thread of its own, where nobody catches it.
    static void FailInTheBackground(const std::string& what) {
        // The text is copied into the task, and join waits for the thread to end, so the failure
        // has been logged when this returns.
        StartBackgroundTask([what](std::stop_token) { throw std::runtime_error(what); }).join();
    }

    /// In the order they were written: "log_<time>.txt", then "log_<time>-2.txt" and so on.
    std::vector<std::string> Reports(const std::string& folder) const {
        std::vector<std::string> texts;
        // With an error code a missing folder gives an empty range instead of an exception, and so
        // an empty list of reports.
        std::error_code none;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(Game.AppFolder.Path() / folder, none))
            files.push_back(entry.path());
        // Shorter names come first. By text alone "log_T-2.txt" would come before "log_T.txt",
        // since '-' sorts before '.', and "-10" before "-2".
        std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(file.string().size(), file); });
        for (const fs::path& file : files)
            texts.push_back(Game.AppFolder.Read(fs::relative(file, Game.AppFolder.Path())));
        return texts;
    }

    // Makes local time equal to UTC, so the expected times hold on every machine. It stands before
    // Game so that the zone is set when the stage is built and lasts until the stage is gone.
    TimeZone Zone{"UTC0"};
    StageWith<FixedDevice> Game;
    int Crashes = 0;
};

TEST_F(CrashReportManagerTest, EachCrashHasAReportOfItsOwnThatTellsTheDevice) {
    EngineLog::Info("the depot opened");
    FailInTheBackground("boom");
    FailInTheBackground("bang");
    FailInTheBackground("bang");
    EXPECT_EQ(Game.TakeLog(LogKind::Exception).size(), 3u);
    EXPECT_EQ(Crashes, 0) << "told on the failing thread";
    Game.Step();
    EXPECT_EQ(Crashes, 3);

    // All in one second, which names the files alike; the same fault at once again is the same crash.
    const std::vector<std::string> reports = Reports("Crashes");
    // Three exceptions count as three crashes but leave two reports, because the second "bang"
    // repeats the one just before it.
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_THAT(reports[0],
                StartsWith("Log at 01/05/2027 12:00:00\nthe depot opened\n\nException at 01/05/2027 12:00:00\n"
                           "std::runtime_error: Unobserved task exception ---> boom\nstd::runtime_error\n--->\n"));
    // FixedDevice supplies these facts, so the end of the report can be compared word for word.
    EXPECT_THAT(reports[0], EndsWith("--- End of stack trace ---\n\n" + std::string(78, '-') +
                                     "\nUTC Time: 01/05/2027 12:00:00\nGameName: Cinderline\nBuildVersion: 1.2.3\n"
                                     "DeviceID: device-1\nLanguage: English\nOperationSystem: Testix 1\n"
                                     "DeviceModel: Bench\nCPU: Quill\nSystemMemory: 16000\nGPU: none\n"
                                     "GraphicsMemory: 0\n"));
    // Begins with the exception itself: the log line went into the first report and is not written
    // again.
    EXPECT_THAT(reports[1], StartsWith("Exception at 01/05/2027 12:00:00\nstd::runtime_error: Unobserved "
                                       "task exception ---> bang\n"));
    EXPECT_THAT(reports[1], Not(HasSubstr("boom")));
}

TEST_F(CrashReportManagerTest, AnExceptionThatEndsTheGameLeavesOneReport) {
    // The fast style forks this very process, so the child shares the fixture's temporary folder
    // and the parent can read the report it leaves there. The threadsafe style would run the test
    // afresh in the child, with a folder of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    // An exception that leaves a std::thread ends the program through std::terminate, so the
    // report has to be written on that way out.
    EXPECT_DEATH(std::thread([] { throw std::logic_error("lost"); }).join(), "Unhandled exception ---> lost");
    EXPECT_THAT(Reports("Crashes"), ElementsAre(HasSubstr("Unhandled exception ---> lost\nstd::logic_error\n")));
}

TEST_F(CrashReportManagerTest, AReportThatCannotBeWrittenStopsNeitherTheLogNorTheNextReport) {
    // With a file of that name in the way the folder cannot be made. The failure becomes an error
    // in the log, and the crash is still counted.
    Game.AppFolder.Write("Crashes", "a file where the folder should be");
    FailInTheBackground("boom");
    EXPECT_THAT(Game.TakeLog(LogKind::Error),
                ElementsAre(Field(&LogEntry::Message, StartsWith("Failed on saving log: "))));
    Game.Step();
    EXPECT_EQ(Crashes, 1);

    EngineLog::Info("still listening");
    fs::remove(Game.AppFolder.Path() / "Crashes");
    // Without this the second "boom" could pass for an immediate repeat of the first, which gets
    // no report.
    Game.Time.Advance(2);
    FailInTheBackground("boom");
    Game.TakeLog(LogKind::Exception);
    ASSERT_THAT(Reports("Crashes"), SizeIs(1));
    EXPECT_THAT(Reports("Crashes")[0], AllOf(HasSubstr("---> boom\n"), HasSubstr("still listening")));
}

TEST_F(CrashReportManagerTest, OnlyAnExceptionOutsideTheClientsIsACrash) {
    const std::string backendFailure = std::string(BackendError::Name) + " 0: no answer";
    // The kind decides the first three rows: the same text is a crash as an Exception and none as
    // an Assert. The last three are exceptions that a client's mark excuses, found in the stack
    // trace for the push client and in the message for the backend and grpc.
    const struct {
        LogEntry Entry;
        bool IsCrash;
    } cases[] = {
        {{LogKind::Exception, "out_of_range: vector", "Game::Update"}, true},
        {{LogKind::Error, "Exception: it reads like one", ""}, false},
        {{LogKind::Assert, "out_of_range: vector", "Game::Update"}, false},
        {{LogKind::Exception, "runtime_error: the token", std::string("at ") + std::string(PushClient::Name)}, false},
        {{LogKind::Exception, backendFailure, "Game::Update"}, false},
        {{LogKind::Exception, "grpc: unavailable", "Game::Update"}, false},
    };
    for (const auto& [entry, isCrash] : cases)
        EXPECT_EQ(CrashReportManager::ShouldCrash(entry), isCrash) << entry.Message;
}

TEST_F(CrashReportManagerTest, SavedLogsKeepTheLogAndCountAsNoCrash) {
    EngineLog::Info("a line to keep");
    CrashReportManager::Instance().SaveClientLogs();
    // Gives the second save a time of its own, which the check on saved[1] looks for.
    Game.Time.Advance(1);
    CrashReportManager::Instance().SaveClientLogs();
    const std::vector<std::string> saved = Reports("Logs");
    ASSERT_THAT(saved, SizeIs(2));
    // Both files hold the line, so saving does not use up the log as writing a crash report does.
    EXPECT_THAT(saved, Each(AllOf(StartsWith("Log at"), HasSubstr("a line to keep"))));
    EXPECT_THAT(saved[1], HasSubstr("UTC Time: 01/05/2027 12:00:01"));
    EXPECT_THAT(Reports("Crashes"), IsEmpty());
    Game.Step();
    EXPECT_EQ(Crashes, 0);
}

} // namespace
} // namespace cinderline
