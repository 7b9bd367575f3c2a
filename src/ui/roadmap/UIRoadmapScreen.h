#pragma once

#include "data/Enums.h"
#include "data/Level.h"
#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class ButtonV2;
class ScrollView;
class ToggleGroupV2;
class UILevelButton;

/// The illustrated map of the levels: the player picks an unlocked one and starts it.
class UIRoadmapScreen final : public UIScreen {
public:
    Handle<ButtonV2> StartButton;
    /// One level picked at a time.
    Handle<ToggleGroupV2> Group;
    /// The map; the level buttons lie on its content.
    Handle<ScrollView> Scroll;
    Event<UICommand, int> Command;
    /// The player picked a level: its index.
    Event<int> SelectedLevel;

    /// Shows the player's progress and picks the current level, whose page of the map it turns to.
    void Show(const std::vector<LevelPtr>& levels, int currentIndex);

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void ShowButton(UILevelButton& button, const std::vector<LevelPtr>& levels, int currentIndex);
    void OnToggle(bool state, UILevelButton& button);
    void OnStart() { Command(UICommand::StartLevel, 0); }
    Routine ShowCoroutine(int currentIndex);

    std::vector<Handle<UILevelButton>> _buttons;
    bool _editMode = false;
};

} // namespace cinderline
