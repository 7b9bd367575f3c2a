/*
 * Steps through the panels in a circle, one step for each change of the toggle, whose value is
 * ignored.
 */
#include "ui/controls/SwitchPanels.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/Toggle.h"

namespace cinderline {

CINDERLINE_COMPONENT(SwitchPanels);

void SwitchPanels::Describe(Fields& fields) {
    fields("Panels", Panels);
}

void SwitchPanels::Create() {
    GetNode().Require<Toggle>().OnValueChanged.Add(this, &SwitchPanels::OnToggleClick);
}

void SwitchPanels::OnToggleClick(bool) {
    if (Panels.empty())
        return;
    // Counting starts at 0, so the first change shows the second panel; with two panels the index
    // goes 1, 0, 1.
    activePanel = (activePanel + 1) % Panels.size();
    for (std::size_t i = 0; i < Panels.size(); ++i)
        Panels[i]->SetActive(i == activePanel);
}

} // namespace cinderline
