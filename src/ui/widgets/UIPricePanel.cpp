#include "ui/widgets/UIPricePanel.h"

#include "data/Helper.h"
#include "data/records/CurrencyData.h"
#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

// Places among the theme's inline sprites.
constexpr int SoftIcon = 0;
constexpr int HardIcon = 1;

} // namespace

CINDERLINE_COMPONENT(UIPricePanel);

void UIPricePanel::Describe(Fields& fields) {
    fields.Required("Price", Price);
    fields("ShopBack", ShopBack);
}

void UIPricePanel::SetPrice(const CurrencyData& value) {
    const int icon = value.currency == CurrencyType::Soft ? SoftIcon : HardIcon;
    Price->SetText(fmt::format("<sprite={}>{}", icon, Helper::MoneyToString(value.value)));
}

void UIPricePanel::SetEnabled(bool value) {
    UIScreen::SetEnabled(value);
    if (ShopBack)
        ShopBack->Visible = value;
}

} // namespace cinderline
