/*
 * Checks that preferences survive failed writes and damaged files. Failures are provoked by
 * lowering the process's file size limit, and results are read back through a fresh object or
 * straight from the folder.
 */
#include "platform/FilePreferences.h"

#include "support/Stage.h"
#include "support/TempDir.h"

#include <sys/resource.h>

#include <csignal>

namespace cinderline {
namespace {

/// Makes every write stop after a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops, to 4 bytes. The hard limit stays, since an unprivileged
        // process could not raise it again.
        const rlimit tiny{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // Going over the limit raises SIGXFSZ, which kills the process by default; ignored, it lets
    // the write fail with an error. This initializer runs before the constructor's body, so the
    // signal is ignored before the limit drops.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

struct FilePreferencesTest : testing::Test, Backstage {
    TempDir Folder;
};

TEST_F(FilePreferencesTest, AFailedCommitLeavesTheLastOneWholeAndCanBeRetried) {
    FilePreferences prefs(Folder.Path());
    prefs.SetString("Storage", "{\"first\":\"\u0441\"}");
    prefs.SetInt("Debug", 26);
    ASSERT_TRUE(prefs.Commit());

    prefs.SetString("Storage", "second");
    // The temporary lives until the end of the full expression, so the limit still holds during
    // Commit, whose result the comma yields.
    EXPECT_FALSE((FullDisk(), prefs.Commit()));
    EXPECT_EQ(TakeLog(LogKind::Error).size(), 1U);
    EXPECT_EQ(FilePreferences(Folder.Path()).GetString("Storage"), "{\"first\":\"\u0441\"}");

    EXPECT_TRUE(prefs.Commit());
    const FilePreferences reread(Folder.Path());
    EXPECT_EQ(reread.GetString("Storage"), "second");
    EXPECT_EQ(reread.GetInt("Debug"), 26);
}

TEST_F(FilePreferencesTest, KeepsEachUnreadableFileAsideAndTakesWhatIsSound) {
    Folder.Write("prefs.json", "{\"Storage\": \"cut o");
    EXPECT_FALSE(FilePreferences(Folder.Path()).HasKey("Storage"));
    // Valid JSON, but Storage is not a string. The file is still kept aside, while Debug is read
    // from it.
    Folder.Write("prefs.json", R"({"Storage": {}, "Debug": 4})");
    EXPECT_EQ(FilePreferences(Folder.Path()).GetInt("Debug"), 4);

    EXPECT_EQ(Folder.Read("prefs-unreadable.txt"), "{\"Storage\": \"cut o");
    EXPECT_EQ(Folder.Read("prefs-unreadable-2.txt"), R"({"Storage": {}, "Debug": 4})");
}

TEST_F(FilePreferencesTest, NeverSavesOverATextThatIsNotYetKept) {
    FilePreferences prefs(Folder.Path());
    EXPECT_FALSE((FullDisk(), prefs.KeepAside("Storage", "all that is left")));

    // With the limit lifted, this commit also writes the text that could not be kept before.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(Folder.Read("Storage-unreadable.txt"), "all that is left");
}

} // namespace
} // namespace cinderline
