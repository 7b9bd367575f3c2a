/*
 * Fills a debug panel model with two entries, shows the screen built on it, and works that screen
 * by tapping. The model decides whether the screen opens straight on the entries or asks for the
 * code first, and a Step after Show lets the screen follow. Taps on entries run the callbacks
 * given here, which change the fixture's own fields.
 */
#include "engine/widgets/Toggle.h"
#include "platform/DebugPanel.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

struct UIDebugPanelTest : UiStage {
    UIDebugPanelTest() {
        // An entry with a second callback, which reads its state, appears as a switch; one without
        // it is a plain button. The callbacks hold this, so the fixture has to outlive the panel's
        // use of them.
        Model.SetEntries({{"Logs", "Show sound logs", [this] { SoundLogs = !SoundLogs; }, [this] { return SoundLogs; }},
                          {"Tools", "Save logs", [this] { ++Saves; }}});
        Show(R"([{"include": "ui/DebugPanel"}])");
    }

    DebugPanel Model{"40"};
    Provide<DebugPanel> ProvidedModel{Model};
    bool SoundLogs = true;
    int Saves = 0;
};

TEST_F(UIDebugPanelTest, WorksTheEntriesAndLeavesNothingBehindWhenClosed) {
    Model.Show(false);
    Step();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Logs", "Show sound logs", "Tools", "Save logs"}));
    // Sound logs is the only entry with a state, so the first Toggle found is its own.
    EXPECT_TRUE(World.Find<Toggle>()->IsOn());
    TapOn("Show sound logs");
    TapOn("Save logs");
    EXPECT_FALSE(SoundLogs);
    EXPECT_EQ(Saves, 1);

    TapOn("CloseButton");
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    // Nothing may be left under the middle of the view, or a closed panel would go on catching
    // taps.
    EXPECT_EQ(Canvases().NodeAt({0, 0}), nullptr);
}

TEST_F(UIDebugPanelTest, OpensOnlyForTheRightCode) {
    Model.Show(true);
    Step();
    // Erasing while nothing is typed must do no harm, and "4" alone is not enough for the code
    // "40".
    for (const char* key : {"EraseKey", "4", "EnterKey"})
        TapOn(key);
    EXPECT_THAT(VisibleTexts(), Contains("Wrong code"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Save logs")));
    // Typing 4 and 7, erasing the 7 and adding 0 gives "40". This also needs the failed "4" to
    // have been cleared, since otherwise the entry would begin with 44.
    for (const char* key : {"4", "7", "EraseKey", "0", "EnterKey"})
        TapOn(key);
    EXPECT_THAT(VisibleTexts(), Contains("Save logs"));
}

} // namespace

} // namespace cinderline
