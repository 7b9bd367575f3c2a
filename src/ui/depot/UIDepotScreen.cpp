#include "ui/depot/UIDepotScreen.h"

#include "engine/content/ComponentType.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/depot/UIDepotFastPanel.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDepotScreen);

void UIDepotScreen::Describe(Fields& fields) {
    fields.Required("AbilitiesPanel", AbilitiesPanel);
    fields.Required("FastPanel", FastPanel);
}

void UIDepotScreen::Create() {
    FastPanel->Command.Add(this, &UIDepotScreen::Forward);
}

void UIDepotScreen::ReInit() {
    UIScreen::ReInit();
    FastPanel->ReInit();
    AbilitiesPanel->ReInit();
}

} // namespace cinderline
