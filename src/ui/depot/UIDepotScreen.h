#pragma once

#include "data/Enums.h"
#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class UIAbilitiesPanel;
class UIDepotFastPanel;

/// The depot's own screen over the hall. It forwards the commands of its panels.
class UIDepotScreen final : public UIScreen {
public:
    /// The depot's ability slots.
    Handle<UIAbilitiesPanel> AbilitiesPanel;
    /// The looked-at part and the way to the roadmap.
    Handle<UIDepotFastPanel> FastPanel;
    Event<UICommand, int> Command;

    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void Forward(UICommand command, int param) { Command(command, param); }
};

} // namespace cinderline
