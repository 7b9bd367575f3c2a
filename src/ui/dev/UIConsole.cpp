/*
 * Keeps a bounded list of text lines under a scroll view, where `AddText` drops the oldest line
 * when full.
 */
#include "ui/dev/UIConsole.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIConsole);

void UIConsole::Describe(Fields& fields) {
    fields.Required("Scroll", Scroll);
    fields.Required("TextPrefab", TextPrefab);
    fields.Required("ClearButton", ClearButton);
}

void UIConsole::Create() {
    ClearButton->OnClick.Add(this, &UIConsole::OnClear);
}

void UIConsole::AddText(const std::string& text) {
    if (Strings.size() == MostLines) {
        Strings.front()->GetNode().Destroy();
        Strings.erase(Strings.begin());
    }
    Text& line = Instantiate(TextPrefab, Scroll->Content->GetNode()).Require<Text>();
    line.SetText(text);
    Strings.emplace_back(&line);
    Scroll->SetOffset(0);
}

void UIConsole::OnClear() {
    // A handle may be empty if its line has already been destroyed elsewhere.
    for (const Handle<Text>& line : Strings)
        if (line)
            line->GetNode().Destroy();
    Strings.clear();
}

} // namespace cinderline
