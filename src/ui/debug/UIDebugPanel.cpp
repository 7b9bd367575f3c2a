/*
 * Mirrors the provided DebugPanel on screen by polling it. Update compares its state with the one
 * last shown, rebuilds the view when they differ, and then copies the current value of each switch
 * to its toggle. Taps go the other way, to the panel or to the press function of an entry. The
 * view keeps no switch values of its own.
 */
#include "ui/debug/UIDebugPanel.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDebugPanel);

void UIDebugPanel::Describe(Fields& fields) {
    fields.Required("Veil", _veil);
    fields.Required("Options", _options);
    fields.Required("Rows", _rows);
    fields.Required("Keypad", _keypad);
    fields.Required("CloseButtons", _closeButtons);
    fields.Required("CategoryRow", _categoryRow);
    fields.Required("SwitchRow", _switchRow);
    fields.Required("ButtonRow", _buttonRow);
}

void UIDebugPanel::Create() {
    for (const auto& button : _closeButtons)
        button->OnClick.Add(this, [] { Provided<DebugPanel>().Hide(); });
    _keypad->OnEntered.Add(this, [this](const std::string& code) {
        // Only a refusal is answered here; a change of state is picked up by Update.
        if (!Provided<DebugPanel>().SubmitEntryCode(code))
            _keypad->Refuse();
    });
}

void UIDebugPanel::Update() {
    if (const auto state = Provided<DebugPanel>().CurrentState(); state != _shown)
        Show(state);
    // A notifying setter would raise OnValueChanged, whose handler presses the entry, so a mere
    // refresh would act like a tap.
    for (const Switch& entry : _switches)
        entry.Control->SetIsOnWithoutNotify(entry.IsOn());
}

void UIDebugPanel::Show(DebugPanel::State state) {
    _shown = state;
    _veil->SetActive(state != DebugPanel::State::Hidden);
    _keypad->SetEnabled(state == DebugPanel::State::AskingForCode);
    _keypad->ReInit();
    _options->SetActive(state == DebugPanel::State::Open);
    // The switches refer to toggles inside the rows, so they are dropped before the rows are
    // destroyed and Update never reaches a dead one.
    _switches.clear();
    _rows->DestroyChildren();
    if (state == DebugPanel::State::Open)
        ListEntries();
}

void UIDebugPanel::ListEntries() {
    std::string category;
    for (const auto& entry : Provided<DebugPanel>().Entries()) {
        // The exchange gives the category of the entry before, so a heading appears only where it
        // changes. Entries in A, A, B, A get three headings, and leading entries with an empty
        // category get none.
        if (std::exchange(category, entry.Category) != entry.Category)
            AddRow(_categoryRow, category);
        AddEntry(entry);
    }
}

void UIDebugPanel::AddEntry(const DebugPanel::Entry& entry) {
    if (entry.IsSwitch()) {
        auto& toggle = AddRow(_switchRow, entry.Label).Require<Toggle>();
        // The toggle's new value is ignored: the press acts on the entry, and the next Update sets
        // the toggle to whatever IsOn reports.
        toggle.OnValueChanged.Add([press = entry.Press](bool) { press(); });
        _switches.push_back({&toggle, entry.IsOn});
    } else {
        AddRow(_buttonRow, entry.Label).Require<Button>().OnClick.Add(entry.Press);
    }
}

Node& UIDebugPanel::AddRow(const TemplateRef& source, const std::string& label) {
    Node& row = Instantiate(source, *_rows);
    row.GetAllInChildren<Text>().at(0)->SetText(label);
    return row;
}

} // namespace cinderline
