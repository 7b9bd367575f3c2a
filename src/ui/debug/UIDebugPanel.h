#pragma once

#include "engine/content/Template.h"
#include "engine/widgets/Toggle.h"
#include "platform/DebugPanel.h"
#include "ui/debug/UIKeypad.h"

namespace cinderline {

/// Shows the provided `DebugPanel`: nothing, the keypad for its entry code, or its switches and buttons.
class UIDebugPanel final : public UIScreen {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Update() override;

private:
    struct Switch {
        Handle<Toggle> Control;
        std::function<bool()> IsOn;
    };

    void Show(DebugPanel::State state);
    void ListEntries();
    void AddEntry(const DebugPanel::Entry& entry);
    Node& AddRow(const TemplateRef& source, const std::string& label);

    Handle<Node> _veil;
    Handle<Node> _options;
    Handle<Node> _rows;
    Handle<UIKeypad> _keypad;
    std::vector<Handle<Button>> _closeButtons;
    /// Each has a `Text` for its label, and the last two a `Toggle` and a `Button` on their root.
    TemplateRef _categoryRow;
    TemplateRef _switchRow;
    TemplateRef _buttonRow;
    std::vector<Switch> _switches;
    DebugPanel::State _shown = DebugPanel::State::Hidden;
};

} // namespace cinderline
