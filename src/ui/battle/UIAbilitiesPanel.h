#pragma once

#include "ui/battle/UIAbility.h"

namespace cinderline {

/// The row of ability slots: it picks a slot in the depot and arms an ability in battle.
class UIAbilitiesPanel final : public UIScreen {
public:
    /// The part that is shown and hidden.
    Handle<UIScreen> VisualPanel;
    Handle<Image> DarkImage;
    std::vector<Handle<UIAbility>> Abilities;
    Event<UIAbility&> Select;
    /// The armed ability is to be put away.
    Event<> Reset;

    bool IsDepot() const { return _isDepot; }
    /// Slots beyond the list are left empty.
    void Set(const std::vector<ItemPtr>& items, bool depot);
    /// Shows no ability as armed.
    void ResetStates();

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnAbilitySelect(UIAbility& ability);
    void Choose(UIAbility& ability);

    bool _isDepot = false;
};

} // namespace cinderline
