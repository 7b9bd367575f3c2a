#pragma once

#include "data/Enums.h"
#include "data/Item.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class Carriage;
class Train;
class UIAbility;
class UIStat;

/// The depot's read-out: the train's totals, the places of the view, and the selected item's figures.
class UIDepotStatsPanel final : public UIScreen {
public:
    Handle<Text> MainTitle;
    /// Attack, armor, passengers.
    std::vector<Handle<UIStat>> MainStats;
    Handle<UIScreen> SubPanel;
    Handle<Text> SubTitle;
    /// One per carriage place, weapon slot or ability slot.
    std::vector<Handle<UIStat>> SubStats;
    Handle<UIScreen> SubSubPanel;
    Handle<Text> SubSubTitle;
    /// At least four.
    std::vector<Handle<UIStat>> SubSubStats;
    Handle<Text> SubSubDescription;

    /// `item` may be null.
    void SetTrainStats(DepotState state, const Train& train, const Carriage& look,
                       const std::vector<Handle<UIAbility>>& abilities, const ItemPtr& item);

    void Describe(Fields& fields) override;

private:
    void SetMainStats(const Train& train);
    void SetDefaultDetail(const Train& train, const Carriage& look, const ItemPtr& item);
    void SetCarsRows(const Train& train);
    void SetWeaponRows(const Carriage& look);
    void SetAbilityRows(const std::vector<Handle<UIAbility>>& abilities);
    void SetShowcaseDetail(const ItemPtr& item);
    void SetWeaponDetail(const ItemPtr& item);
    void SetAbilityDetail(const ItemPtr& item);
    /// Hides the detail block; shows it titled when the item has a record, and gives that record.
    const BaseData* BeginDetail(const ItemPtr& item);
    void ShowDescription(const std::string* text);
    /// Hides the detail rows from `first` on.
    void HideDetailRows(int first);
    /// Hides the sub rows from `first` on.
    void HideSubRows(int first);
};

} // namespace cinderline
