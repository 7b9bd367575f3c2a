/*
 * Runs the level map: it collects the stop buttons, shows progress on them and reports the
 * player's pick. Create wires the toggles once and leaves them disabled; Show then matches each
 * button to a level and enables those that are unlocked. Toggle changes arrive in OnToggle, where
 * _editMode separates changes made by Show from the player's own. A routine finally scrolls to the
 * right page.
 */
#include "ui/roadmap/UIRoadmapScreen.h"

#include "data/records/LevelData.h"
#include "engine/content/ComponentType.h"
#include "engine/widgets/ScrollView.h"
#include "services/SoundManager.h"
#include "ui/controls/ButtonV2.h"
#include "ui/controls/ToggleGroupV2.h"
#include "ui/controls/ToggleV2.h"
#include "ui/roadmap/UILevelButton.h"

#include <algorithm>
#include <fmt/format.h>

namespace cinderline {
namespace {

/// The first page of the map holds the levels up to this one.
constexpr int LastLevelOfFirstPage = 10;

} // namespace

CINDERLINE_COMPONENT(UIRoadmapScreen);

void UIRoadmapScreen::Describe(Fields& fields) {
    fields.Required("StartButton", StartButton);
    fields.Required("Group", Group);
    fields.Required("Scroll", Scroll);
}

void UIRoadmapScreen::Create() {
    StartButton->onClick.Add(this, &UIRoadmapScreen::OnStart);
    _buttons.clear();
    for (UILevelButton* button : GetNode().GetAllInChildren<UILevelButton>()) {
        _buttons.emplace_back(button);
        button->Toggle->SetInteractable(false);
        button->Toggle->SetGroup(Group.Get());
        // The handler captures the button itself, so OnToggle knows which stop changed without a
        // search.
        button->Toggle->onValueChanged.Add(this, [this, button](bool state) { OnToggle(state, *button); });
    }
    _editMode = false;
}

void UIRoadmapScreen::Show(const std::vector<LevelPtr>& levels, int currentIndex) {
    // While this is set, toggles switched by ShowButton move the highlight but play no click and
    // raise no SelectedLevel.
    _editMode = true;
    SetEnabled(true);
    for (const auto& button : _buttons)
        ShowButton(*button, levels, currentIndex);
    _editMode = false;
    StartRoutine(ShowCoroutine(currentIndex));
}

void UIRoadmapScreen::ShowButton(UILevelButton& button, const std::vector<LevelPtr>& levels, int currentIndex) {
    const LevelData* record = button.Level;
    if (!record) {
        button.Toggle->SetInteractable(false);
        return;
    }
    // Matches by index, not position, so the order of the list does not matter. A stop whose level
    // is not in the list shows its name but no stars and cannot be picked.
    const auto entry =
        std::ranges::find_if(levels, [&](const LevelPtr& level) { return level->Index == record->index; });
    const Level* level = entry == levels.end() ? nullptr : entry->get();
    const bool available = level && level->Enabled;
    button.LevelName->SetText(fmt::format("Level {}", record->index));
    if (button.NamePlate)
        button.NamePlate->Visible = true;
    for (int i = 0; i < std::ssize(button.Stars); ++i)
        button.Stars[i]->Visible = level && level->Complited && i < level->Stars;
    if (record->index == currentIndex) {
        button.Toggle->SetIsOn(true);
        // Set here as well, so the highlight does not depend on the toggle reporting a change.
        button.Panel->SetEnabled(true);
    } else {
        button.Panel->SetEnabled(false);
    }
    button.Toggle->SetInteractable(available);
}

void UIRoadmapScreen::OnToggle(bool state, UILevelButton& button) {
    // The toggle being switched off needs no work, because the one switched on clears every
    // highlight first.
    if (!state)
        return;
    if (!_editMode) {
        SoundManager::Instance().Click();
        // The record is read without a check because ShowButton keeps stops without one from being
        // interactable.
        SelectedLevel(button.Level->index);
    }
    for (const auto& other : _buttons)
        other->Panel->SetEnabled(false);
    button.Panel->SetEnabled(true);
}

Routine UIRoadmapScreen::ShowCoroutine(int currentIndex) {
    // Waits until the frame in which Show enabled the screen has ended before it sets the offset.
    // Level 10 then gives 0 and level 11 gives the full range.
    co_await EndOfFrame{};
    Scroll->SetOffset(currentIndex <= LastLevelOfFirstPage ? 0 : Scroll->Range());
}

} // namespace cinderline
