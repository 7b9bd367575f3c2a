#include "ui/depot/UIDepotFastPanel.h"

#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"
#include "ui/controls/ButtonV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDepotFastPanel);

void UIDepotFastPanel::Describe(Fields& fields) {
    fields.Required("StartButton", StartButton);
}

void UIDepotFastPanel::Create() {
    StartButton->onClick.Add(this, &UIDepotFastPanel::OnStart);
}

void UIDepotFastPanel::OnStart() {
    SoundManager::Instance().Click();
    Command(UICommand::ShowRoadmap, 0);
}

} // namespace cinderline
