/*
 * Fills the gift popup from a bonus record and reports that record through OnBonusSelected when
 * the player confirms or closes.
 */
#include "ui/popups/UIBonusPopup.h"

#include "data/records/BonusData.h"
#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIBonusPopup);

void UIBonusPopup::Describe(Fields& fields) {
    UIPopupFrame::Describe(fields);
    fields.Required("Items", Items);
}

void UIBonusPopup::SetBonus(const BonusData& bonus) {
    // Kept as a pointer for Take, so the record has to live until the popup is answered. Before
    // the first call Take does nothing.
    _bonus = &bonus;
    Header->SetText(bonus.title);
    Description->SetText(bonus.description);
    if (!bonus.currencyRewards.empty() && !Items.empty())
        Items[0]->SetText(fmt::format("{}", bonus.currencyRewards[0].value));
}

void UIBonusPopup::Take() {
    if (_bonus)
        OnBonusSelected(*_bonus);
}

} // namespace cinderline
