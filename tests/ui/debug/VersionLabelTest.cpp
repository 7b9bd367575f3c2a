/*
 * Runs the whole game on a temporary data folder and opens the debug panel by tapping the version
 * label three times. What the panel changes is checked twice: in the files left in the folder, and
 * in the switches after a restart on that folder. The helpers that look for a text or a switch
 * throw when it is missing, so a wrong label fails the test instead of passing unnoticed.
 */
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "ui/MainScene.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::Contains;
using testing::Not;

/// The real game from its loading screen: the version label, the debug panel it opens, and what the panel's
/// switches and button leave in the data folder.
struct VersionLabelTest : MainScene {
    void OpenPanel() {
        Until("StartButton");
        for (int tap = 0; tap < 3; ++tap)
            Tap("Version");
        // The taps are judged only when their time window closes, so the panel is not there right
        // after the third.
        Wait(0.5);
    }
    void TapText(std::string_view text) {
        // Takes the first uncovered text that matches exactly and taps its middle. Controls are
        // passed over, so the hit is on the label itself, and covered items are too, as a tap
        // there would land on something else.
        for (const ScreenItem& item : Scene().System<CanvasSystem>().List())
            if (!item.IsControl && !item.Covered && item.Text == text)
                return TapAt(item.Bounds.Center());
        throw std::runtime_error(std::string(text) + " is not on screen");
    }
    /// Quits, which saves, and starts again on the same folder.
    void Restart() {
        Game->Quit();
        Game.reset();
        Game.emplace(Options{.DataDir = Data.Path()}, Devices{.Time = Clock});
        Frame();
    }
    int SavedDebugBits() {
        std::ifstream file(Data.Path() / "prefs.json");
        return nlohmann::json::parse(file).at("Debug").get<int>();
    }
    bool SwitchShownOn(std::string_view label) {
        // The depot's item list has rows of its own.
        Node& rows = *Handle<Node>{Named("Options").Find("Rows")};
        // A switch is known by the first Text beneath it. Throwing when none matches keeps a
        // missing switch from being read as one that is off.
        for (Toggle* toggle : rows.GetAllInChildren<Toggle>())
            if (toggle->GetNode().GetAllInChildren<Text>().at(0)->PlainText() == label)
                return toggle->IsOn();
        throw std::runtime_error(std::string(label) + " is not a switch");
    }
    std::size_t SavedLogFiles() {
        const auto folder = Data.Path() / "Logs";
        // Iterating over a folder that does not exist would throw, and before the first save there
        // may be none.
        if (!std::filesystem::exists(folder))
            return 0;
        return std::distance(std::filesystem::directory_iterator(folder), {});
    }
};

TEST_F(VersionLabelTest, WithoutACodeThreeTapsOpenThePanelWhoseSwitchesAreSavedAndWhoseButtonSavesTheLog) {
    Launch();
    Until("StartButton");
    EXPECT_THAT(VisibleTexts(), Contains(CINDERLINE_VERSION));
    OpenPanel();
    EXPECT_THAT(VisibleTexts(), Contains("Save logs"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Enter the code")));

    TapText("Show sound logs");
    TapText("Show storage logs");
    TapText("Save logs");
    EXPECT_EQ(SavedLogFiles(), 1u);
    Tap("CloseButton");
    EXPECT_THAT(VisibleTexts(), Not(Contains("Save logs")));

    Restart();
    // The preference is a sum of bits, here 6, read from the file that quitting wrote.
    EXPECT_EQ(SavedDebugBits(), 2 + 4);
    OpenPanel();
    EXPECT_TRUE(SwitchShownOn("Show sound logs"));
    EXPECT_FALSE(SwitchShownOn("Show storage logs"));
    EXPECT_TRUE(SwitchShownOn("Show celvo logs"));
    TapText("Show celvo logs");
    TapText("Show sound logs");
    Restart();
    // Two switches were tapped, so two bits flip: 4 goes and 8 comes, while 2 stays. Both switches
    // were on before and are off now, yet one bit was set, so a set bit does not always mean a
    // switch that is on.
    EXPECT_EQ(SavedDebugBits(), 2 + 8);
}

TEST_F(VersionLabelTest, TheCodeFromTheSettingsIsAskedForFirst) {
    // Written before Launch so that the game finds the code when it starts.
    Data.Write("settings.json", R"({"debugEntryCode": "2718"})");
    Launch();
    OpenPanel();
    EXPECT_THAT(VisibleTexts(), Contains("Enter the code"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Save logs")));
    for (const char* key : {"Key2", "Key7", "EnterKey"})
        Tap(key);
    EXPECT_THAT(VisibleTexts(), Contains("Wrong code"));
    // The failed "27" must have been cleared, or these digits would be added to it and the code
    // would be refused again.
    for (const char* key : {"Key2", "Key7", "Key1", "Key8", "EnterKey"})
        Tap(key);
    EXPECT_THAT(VisibleTexts(), Contains("Save logs"));
}

} // namespace
} // namespace cinderline
