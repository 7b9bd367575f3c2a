/*
 * Checks the notification display against a real dunst daemon instead of a stub. A forked shell
 * starts a private session bus, a virtual screen and dunst, and reports back through files in a
 * temporary folder. The test polls those files, points its own environment at the private bus,
 * shows a notification, clicks it with dunstctl and closes it. Everything across the process
 * border happens with a delay, so it is waited for with Eventually.
 */
#include "platform/notifications/DesktopNotificationDisplay.h"

#include "support/LoopbackBackend.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace cinderline {
namespace {

using namespace testing;

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// A real notification service, dunst, on a session bus and a virtual screen of its own, for as long as it lives.
/// It writes the summary of each notification that it shows into "shown".
class NotificationService {
public:
    explicit NotificationService(const TempDir& folder) : _folder(folder) {
        folder.Write("record.sh", "#!/bin/sh\necho \"$2\" >> '" + (folder.Path() / "shown").string() + "'\n");
        // Dunst runs the script as a program, so it needs the execute permission. Its second
        // argument is the summary.
        std::filesystem::permissions(folder.Path() / "record.sh", std::filesystem::perms::owner_all);
        folder.Write("dunstrc", "[global]\n    show_indicators = no\n[record]\n    summary = \"*\"\n    script = " +
                                    (folder.Path() / "record.sh").string() + "\n");
        // Xvfb picks a free display by itself, where xvfb-run could take the same one as a test beside it.
        folder.Write("service.sh", "Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>display 2>xvfb.log &\n"
                                   "while [ ! -s display ]; do sleep 0.05; done\n"
                                   "export DISPLAY=:$(cat display)\n"
                                   "echo \"$DBUS_SESSION_BUS_ADDRESS\" >bus.tmp && mv bus.tmp bus\n"
                                   "exec dunst -config dunstrc\n");
        // The script's files are all written before the fork, since the child reads them at once.
        // The leading cd lets service.sh use bare file names.
        const std::string start =
            "cd '" + folder.Path().string() + "' && exec dbus-run-session -- sh service.sh >service.log 2>&1";
        _group = fork();
        if (_group == 0) {
            // Makes the child the leader of a new process group whose number is its own pid, so
            // the parent can signal the whole group through _group.
            setsid();
            execl("/bin/sh", "sh", "-c", start.c_str(), nullptr);
            // Reached only if execl fails. Unlike exit, it does not run the test program's exit
            // handlers or flush its buffers a second time.
            _exit(127);
        }
    }
    ~NotificationService() {
        // A failed fork leaves -1, and kill(-(-1)) would signal process 1.
        if (_group > 0) {
            // The negative number reaches the group, including the Xvfb in the background; waitpid
            // then reaps the leader.
            kill(-_group, SIGTERM);
            waitpid(_group, nullptr, 0);
        }
        // The test sets this variable to a bus that has now ended, so later tests must not inherit
        // it.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    // A copy would signal and reap the same group a second time.
    NotificationService(const NotificationService&) = delete;

    /// The address of its bus, once it is up.
    std::string Bus() const {
        // The script renames a finished file to "bus", so a read finds either nothing or the whole
        // line. The newline that echo adds is cut off.
        const std::string address = _folder.Read("bus");
        return address.empty() ? address : address.substr(0, address.find('\n'));
    }
    std::string Shown() const { return _folder.Read("shown"); }
    std::string Log() const { return _folder.Read("service.log"); }

private:
    const TempDir& _folder;
    pid_t _group = -1;
};

TEST(DesktopNotificationDisplay, ShowsThroughTheDesktopsServiceAndHearsTheClick) {
    for (const char* program : {"dunst", "dunstctl", "dbus-run-session", "Xvfb"})
        if (!Installed(program))
            GTEST_SKIP() << program << " is not installed";

    // Declared before the service, which keeps a reference to it and so must be destroyed first.
    const TempDir folder;
    const NotificationService service(folder);
    ASSERT_TRUE(Eventually([&] { return !service.Bus().empty(); })) << service.Log();
    // Set before the display connects, and inherited by the dunstctl calls below, so both talk to
    // the private dunst.
    setenv("DBUS_SESSION_BUS_ADDRESS", service.Bus().c_str(), 1);

    DesktopNotificationDisplay display("Cinderline", CINDERLINE_CONTENT_DIR "/icons");
    // The address is published before dunst starts, so the first attempts may fail.
    ASSERT_TRUE(Eventually([&] { return display.Connect(); })) << service.Log();
    display.Show(10002, {.Title = "Full steam", .Text = "All aboard!", .IntentData = "AllFuelRecovered"}, {});
    ASSERT_TRUE(Eventually([&] { return service.Shown() == "Full steam\n"; })) << service.Log();

    EXPECT_EQ(display.TakeClick(), std::nullopt);
    ASSERT_EQ(std::system("dunstctl action 0"), 0);
    std::optional<NotificationIntent> click;
    // Each poll stores its result, because a click that has been taken may not be handed out
    // again.
    ASSERT_TRUE(Eventually([&] { return (click = display.TakeClick()).has_value(); })) << service.Log();
    EXPECT_EQ(click->Id, 10002);
    EXPECT_EQ(click->IntentData, "AllFuelRecovered");

    display.CloseAll();
    EXPECT_TRUE(Eventually([] { return std::system("test \"$(dunstctl count displayed)\" = 0") == 0; }));
}

} // namespace
} // namespace cinderline
