/*
 * Turns clicks on the ability slots into the panel's two events, by rules that differ with the
 * mode given to Set. In the depot a click marks one slot as selected and raises Select. In battle
 * at most one ability is meant to be armed, so a click first raises Reset for whatever is armed,
 * then arms the clicked slot.
 */
#include "ui/battle/UIAbilitiesPanel.h"

#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"

#include <algorithm>

namespace cinderline {

CINDERLINE_COMPONENT(UIAbilitiesPanel);

void UIAbilitiesPanel::Describe(Fields& fields) {
    fields("VisualPanel", VisualPanel);
    fields("DarkImage", DarkImage);
    fields.Required("Abilities", Abilities);
}

void UIAbilitiesPanel::Create() {
    for (const auto& ability : Abilities)
        ability->Button->OnClick.Add(this, [this, ability] { OnAbilitySelect(*ability); });
}

void UIAbilitiesPanel::Set(const std::vector<ItemPtr>& items, bool depot) {
    _isDepot = depot;
    for (std::size_t i = 0; i < Abilities.size(); ++i) {
        // ReInit comes first because it ends a cooldown still running in the slot, which Set alone
        // does not do.
        Abilities[i]->ReInit();
        Abilities[i]->Set(i < items.size() ? items[i] : nullptr);
    }
}

void UIAbilitiesPanel::ResetStates() {
    if (_isDepot)
        return;
    for (const auto& ability : Abilities)
        ability->SetPressed(false);
}

void UIAbilitiesPanel::OnAbilitySelect(UIAbility& ability) {
    for (const auto& other : Abilities)
        other->SetSelected(_isDepot && other == &ability);
    if (_isDepot) {
        Choose(ability);
        return;
    }
    if (ability.Locked())
        return;

    // Read before Reset is raised, since a listener may call ResetStates. Read afterwards, a click
    // on the armed ability would arm it again instead of putting it away.
    const bool wasArmed = ability.Pressed();
    if (std::ranges::any_of(Abilities, [](const auto& other) { return other->Pressed(); }))
        Reset();
    if (ability.Item() && !wasArmed) {
        Choose(ability);
        // Marked after Select, so a listener that clears the states does not wipe the new mark.
        ability.SetPressed(true);
    }
}

void UIAbilitiesPanel::Choose(UIAbility& ability) {
    SoundManager::Instance().Click();
    Select(ability);
}

} // namespace cinderline
