/*
 * Binds the battle screen's widgets and returns them to their starting state, using them without
 * null checks because each is a required field.
 */
#include "ui/level/UILevelScreen.h"

#include "engine/content/ComponentType.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/battle/UITracker.h"
#include "ui/controls/ButtonV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(UILevelScreen);

void UILevelScreen::Describe(Fields& fields) {
    fields.Required("Tracker", Tracker);
    fields.Required("AbilitiesPanel", AbilitiesPanel);
    fields.Required("CenterAbilityRect", CenterAbilityRect);
    fields.Required("BottomAbilityRect", BottomAbilityRect);
    fields.Required("TimeShiftButton", TimeShiftButton);
}

void UILevelScreen::ReInit() {
    UIScreen::ReInit();
    Tracker->ReInit();
    AbilitiesPanel->ReInit();
    // The two nodes are deactivated, while the bottom area is disabled as a component, so code
    // that brings one back has to use the matching call.
    CenterAbilityRect->GetNode().SetActive(false);
    BottomAbilityRect->SetEnabled(false);
    TimeShiftButton->GetNode().SetActive(false);
}

} // namespace cinderline
