/*
 * Starts the game once for each broken content file and expects an error that names the fault,
 * with the saved game unchanged. The cases share one copy of the content, so each undoes its
 * change at the end, while the saved game is written to a new directory every time.
 */
#include "app/App.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The whole game, started on a copy of its content with one file broken, over a saved game of three launches.
TEST(BrokenContent, EndsTheStartUpNamingFileAndFieldAndLeavesTheSaveAlone) {
    const TempDir content;
    fs::copy(CINDERLINE_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    // The storage is JSON held as a string inside JSON, hence the escaped quotes.
    const std::string saved = R"({"Debug": 0, "Storage": "{\"Player\":{\"LaunchNumber\":3}}"})";
    // The case built from this text cuts it at the last "weapon/" and closes the open brackets
    // itself, so its ending has to match the nesting of the template.
    const std::string cannon = content.Read("templates/weapons/Cannon.json");
    const struct {
        std::string File, Text, Error;
    } cases[] = {
        {"records/Weapons/Broken.json", R"({"enabled": true, "wtype": "Rocket"})", R"(Broken.json: wtype: "Rocket")"},
        {"records/Offers/Broken.json", R"({"title": "Crate",)", "records/Offers/Broken.json: not valid JSON"},
        {"records/Store/Broken.json", R"({"kind": "Fuel", "icon": "store/nowhere"})",
         R"(Broken.json: icon: there is no sprite "store/nowhere")"},
        {"records/Config/Config.json", "", "records/Config/Config.json: not valid JSON"},
        {"templates/weapons/Cannon.json", cannon.substr(0, cannon.rfind("weapon/")) + "weapon/nowhere\"}}]}",
         R"(weapons/Cannon.json: children[ShootSound].SoundEmitter.Event: "weapon/nowhere" is not one of)"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.File);
        // Empty text stands for a file that the case adds, which is removed afterwards instead of
        // being restored.
        const std::string before = content.Read(broken.File);
        content.Write(broken.File, broken.Text);
        const TempDir data;
        data.Write("prefs.json", saved);
        VirtualClock clock;
        {
            App game({.DataDir = data.Path(), .ContentDir = content.Path()}, {.Time = clock});
            const auto play = [&] {
                // Gives the start-up ten seconds of virtual time to fail. The App is built outside
                // this lambda, so the error has to come from Step.
                for (int frame = 0; frame < 600; ++frame) {
                    clock.Advance(1.0 / 60);
                    game.Step();
                }
            };
            EXPECT_THAT(play, ThrowsMessage<std::runtime_error>(HasSubstr(broken.Error)));
        }
        // The game has been destroyed by now, so a save written on shutdown would be noticed too.
        EXPECT_EQ(data.Read("prefs.json"), saved);
        if (before.empty())
            fs::remove(content.Path() / broken.File);
        else
            content.Write(broken.File, before);
    }
}

} // namespace
} // namespace cinderline
