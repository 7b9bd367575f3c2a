/*
 * Taps the version label on the loading screen and checks whether, and in which state, that opens
 * the debug panel. Taps are counted within a short window of real time and judged when it closes,
 * so the tests tap, let time run and only then look at the panel. The fixture provides the app
 * information and the panel before the screen is shown.
 */
#include "platform/DebugPanel.h"
#include "platform/DeviceInformation.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using State = DebugPanel::State;

/// The loading screen's version label, on a panel without an entry code unless a test gives one.
struct BuildDateTest : UiStage {
    // Members are initialised before the constructor body runs, so both providers are already in
    // place when the label is loaded.
    BuildDateTest() { Show(R"([{"include": "ui/LoadingScreen"}])"); }

    void TapLabel() { TapOn("Version"); }
    /// Taps, each taking two frames, with the given real seconds between them.
    void TapsApart(int taps, double seconds) {
        for (int i = 0; i < taps; ++i) {
            // Time runs only between taps: three taps 0.2 apart span 0.4 seconds plus their
            // frames.
            if (i > 0)
                Run(seconds);
            TapLabel();
        }
    }

    AppInformation App{"Cinderline", "2.4.1", false, {}};
    Provide<AppInformation> ProvidedApp{App};
    DebugPanel Panel{""};
    Provide<DebugPanel> ProvidedPanel{Panel};
};

TEST_F(BuildDateTest, ShowsTheVersion) {
    EXPECT_THAT(VisibleTexts(), testing::Contains("2.4.1"));
}

TEST_F(BuildDateTest, OpensOnlyForThreeTapsWithinOneWindow) {
    struct Case {
        const char* Name;
        int Taps;
        double SecondsApart;
        State Expected;
    };
    for (const Case& c :
         {Case{"three quick taps", 3, 0.05, State::Open}, Case{"two taps", 2, 0.05, State::Hidden},
          Case{"three over two windows", 3, 0.2, State::Hidden}, Case{"five quick taps", 5, 0.01, State::Open}}) {
        // Closes what the case before may have opened, as the panel is shared by all of them.
        Panel.Hide();
        TapsApart(c.Taps, c.SecondsApart);
        EXPECT_EQ(Panel.CurrentState(), State::Hidden) << c.Name << ": opens only when the window closes";
        // Long enough for the window to close. More than three taps within it open the panel too,
        // while three spread over 0.4 seconds do not fall into one window.
        Run(0.5);
        EXPECT_EQ(Panel.CurrentState(), c.Expected) << c.Name;
    }
}

TEST_F(BuildDateTest, CountsInRealTimeSoAPauseStillClosesTheWindow) {
    World.SetTimeScale(0);
    TapsApart(3, 0.05);
    Run(0.4);
    EXPECT_EQ(Panel.CurrentState(), State::Open);
    World.SetTimeScale(1);
}

TEST_F(BuildDateTest, AsksForTheEntryCodeOnlyWhenOneIsSet) {
    DebugPanel guarded{"1829"};
    // The label was loaded in the constructor with the other panel provided, so this only works if
    // the label looks the panel up when it opens it.
    const Provide<DebugPanel> provided{guarded};
    TapsApart(3, 0.05);
    Run(0.5);
    EXPECT_EQ(guarded.CurrentState(), State::AskingForCode);
}

TEST_F(BuildDateTest, TapsCutOffByHidingTheLabelDoNotSpoilTheNextSeries) {
    TapsApart(2, 0.05);
    // Hides the label while the window is still open, with two taps counted. The Step on either
    // side of showing it again lets both changes take effect.
    Named("Version").SetActive(false);
    Step();
    Named("Version").SetActive(true);
    Step();
    TapsApart(3, 0.05);
    Run(0.5);
    EXPECT_EQ(Panel.CurrentState(), State::Open);
}

} // namespace
} // namespace cinderline
