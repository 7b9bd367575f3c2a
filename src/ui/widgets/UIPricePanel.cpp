/*
 * Builds price strings with an inline currency icon and shows them on a panel, along with an
 * optional backing image.
 */
#include "ui/widgets/UIPricePanel.h"

#include "data/Helper.h"
#include "data/records/CurrencyData.h"
#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {

std::string PriceText(const CurrencyData& price) {
    const int icon = price.currency == CurrencyType::Soft ? InlineSprite::Soft : InlineSprite::Hard;
    return fmt::format("<sprite={}>{}", icon, Helper::MoneyToString(price.value));
}

CINDERLINE_COMPONENT(UIPricePanel);

void UIPricePanel::Describe(Fields& fields) {
    fields.Required("Price", Price);
    fields("ShopBack", ShopBack);
}

void UIPricePanel::SetPrice(const CurrencyData& value) {
    Price->SetText(PriceText(value));
}

void UIPricePanel::SetEnabled(bool value) {
    UIScreen::SetEnabled(value);
    // Switched separately, since the backing does not lie under this node and would stay visible
    // when the node is turned off.
    if (ShopBack)
        ShopBack->Visible = value;
}

} // namespace cinderline
