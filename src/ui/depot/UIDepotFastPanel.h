#pragma once

#include "data/Enums.h"
#include "data/Item.h"
#include "engine/core/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class ButtonV2;
class UIItemV2;

/// The overview's panel: the looked-at locomotive or carriage, its weapon slots, the ability slots, and the way out
/// to the roadmap.
class UIDepotFastPanel final : public UIScreen {
public:
    Handle<UIItemV2> CarriageItem;
    /// One tile per weapon slot position.
    std::vector<Handle<UIItemV2>> WeaponItems;
    /// One icon per ability slot.
    std::vector<Handle<Image>> AbilityIcons;
    Sprite EmptyAbility;
    /// Opens the abilities view.
    Handle<cinderline::Button> AbilityButton;
    /// To the roadmap.
    Handle<ButtonV2> StartButton;
    /// The carriage tile was tapped; true when it was already selected.
    Event<bool> OnCarriageSelected;
    /// A weapon tile was tapped: its index, and whether it was already selected.
    Event<int, bool> OnWeaponSelected;
    /// Always (0, true).
    Event<int, bool> OnAbilitySelected;
    Event<UICommand, int> Command;

    void ResetSelection();
    /// These select without telling anyone.
    void SelectCarriage();
    void SelectWeapon(int index);
    /// The selected tile's item, or null.
    ItemPtr GetSelectedItem() const;
    /// Empty weapon and ability slots come as items with the id -1.
    void SetItems(int playerLevel, const ItemPtr& cItem, const std::vector<ItemPtr>& wItems,
                  const std::vector<ItemPtr>& aItems);
    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    /// Selects the tile, and gives whether it was selected before.
    bool Pick(UIItemV2& tile);
    void OnCarriageButton();
    void OnWeaponButton(int index);
    void OnAbility();
    void OnStart();
};

} // namespace cinderline
