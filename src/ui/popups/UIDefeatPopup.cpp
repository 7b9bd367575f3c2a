/*
 * Writes the run's earnings into the defeat popup and then enables it, taking its wording from the
 * line builders shared with the win popup.
 */
#include "ui/popups/UIDefeatPopup.h"

#include "engine/content/ComponentType.h"
#include "ui/popups/ResultLines.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDefeatPopup);

void UIDefeatPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields.Required("Reward1", Reward1);
    fields.Required("Reward2", Reward2);
}

void UIDefeatPopup::Show(int enemiesCount, int enemiesReward, int saveCount, int saveReward) {
    Header->SetText("Defeat");
    Reward1->SetText(EnemiesLine(enemiesCount, enemiesReward));
    Reward2->SetText(CheckpointsLine(saveCount, saveReward));
    // Comes last, so the popup is enabled with its new texts already in place.
    SetEnabled(true);
}

} // namespace cinderline
