#pragma once

#include "data/Enums.h"
#include "data/Item.h"
#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class BaseObject;
class UIAbilitiesPanel;
class UIDepotCenterPanel;
class UIDepotFastPanel;
class UIDepotItemsV2Panel;
class UIDepotLeftPanel;
class UIDepotStatsPanel;

/// The depot's own screen over the hall: it shows the panels of the view, and forwards their commands.
class UIDepotScreen final : public UIScreen {
public:
    Handle<UIDepotItemsV2Panel> ItemsPanel;
    /// The depot's ability slots.
    Handle<UIAbilitiesPanel> AbilitiesPanel;
    Handle<UIDepotCenterPanel> CenterPanel;
    /// The looked-at part and the way to the roadmap.
    Handle<UIDepotFastPanel> FastPanel;
    Handle<UIDepotLeftPanel> LeftPanel;
    Handle<UIDepotStatsPanel> StatsPanel;
    Event<UICommand, int> Command;

    /// The stats panel goes with it.
    void SetEnabled(bool value) override;
    void ReInit() override;
    /// The action buttons that fit the item; none for no item.
    void CenterPanelState(const ItemPtr& item);
    /// The panels of the view, for the object selected in the hall.
    void LeftPanelState(DepotState state, BaseObject* bo, bool needConnectors);

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void Forward(UICommand command, int param) { Command(command, param); }
};

} // namespace cinderline
