#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Singleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// Lines of text on screen, in the order they came, that a button clears. Each new line scrolls back to the top.
class UIConsole final : public UIScreen, public Singleton<UIConsole> {
public:
    /// A console of a long session keeps its latest lines only.
    static constexpr std::size_t MostLines = 200;

    Handle<ScrollView> Scroll;
    /// One line: a `Text` at its root.
    TemplateRef TextPrefab;
    Handle<Button> ClearButton;
    /// In the order they were added.
    std::vector<Handle<Text>> Strings;

    void AddText(const std::string& text);
    void OnClear();

    void Describe(Fields& fields) override;
    void Create() override;
};

} // namespace cinderline
