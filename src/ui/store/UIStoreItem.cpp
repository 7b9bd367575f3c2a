/*
 * Presents a store pack as amount, price and sale mark. The free functions work out amounts and
 * texts from the pack's concrete type, and SetData writes them into the widgets. The buy popup
 * also uses PackAmount for its title.
 */
#include "ui/store/UIStoreItem.h"

#include "data/Helper.h"
#include "data/records/StoreData.h"
#include "engine/content/ComponentType.h"
#include "ui/widgets/UIPricePanel.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIStoreItem);

int PackAmount(int playerLevel, const StoreData& data) {
    // Soft packs alone grow with the player's level; hard and fuel packs hold a fixed amount. An
    // unknown type yields 0, and PackAmountText gives it an empty text.
    if (const auto* soft = dynamic_cast<const SoftPackData*>(&data))
        return soft->amount.At(playerLevel);
    if (const auto* hard = dynamic_cast<const HardPackData*>(&data))
        return hard->amount;
    if (const auto* fuel = dynamic_cast<const FuelPackData*>(&data))
        return fuel->amount;
    return 0;
}

std::string PackAmountText(int playerLevel, const StoreData& data) {
    const int amount = PackAmount(playerLevel, data);
    if (dynamic_cast<const SoftPackData*>(&data))
        return fmt::format("<sprite={}> {}", InlineSprite::Soft, Helper::MoneyToString(amount));
    if (dynamic_cast<const HardPackData*>(&data))
        return fmt::format("<sprite={}> {}", InlineSprite::Hard, Helper::MoneyToString(amount));
    // Fuel is printed as a plain number, while the two currencies go through the money format.
    if (dynamic_cast<const FuelPackData*>(&data))
        return fmt::format("<sprite={}> {}", InlineSprite::Fuel, amount);
    return "";
}

std::string PackPriceText(const StoreData& data) {
    if (data.price.currency == CurrencyType::Real)
        return "$ " + Helper::MoneyToString(data.price.value);
    // Packs not sold for real money are priced in hard currency.
    return PriceText({data.price.value, CurrencyType::Hard});
}

void UIStoreItem::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Name", Name);
    fields.Required("Icon", Icon);
    fields.Required("Sale", Sale);
    fields.Required("SaleBack", SaleBack);
    fields.Required("Price", Price);
    fields("PriceBack", PriceBack);
}

void UIStoreItem::SetData(int playerLevel, const StoreData* data) {
    // Stored even when null, in which case the widgets keep what they last showed.
    _data = data;
    if (!data)
        return;
    // A pack without an icon leaves the current sprite in place.
    if (data->icon)
        Icon->Sprite = data->icon;
    Name->SetText(PackAmountText(playerLevel, *data));
    // A sale of 20 shows "20%"; at 0 the backing is hidden and the text is not rewritten.
    const bool onSale = data->sale > 0;
    SaleBack->GetNode().SetActive(onSale);
    if (onSale)
        Sale->SetText(fmt::format("{}%", data->sale));
    Price->SetText(PackPriceText(*data));
}

// Leaves the item disabled, so a caller has to enable it again, as the buy popup does before
// SetData.
void UIStoreItem::ReInit() {
    Name->SetText("");
    SetEnabled(false);
}

} // namespace cinderline
