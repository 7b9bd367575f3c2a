/*
 * Shows a shop item's icon, level and price on a card, leaving the card unchanged when the item
 * carries no shop record.
 */
#include "ui/popups/UIItemCard.h"

#include "data/records/ShopData.h"
#include "engine/content/ComponentType.h"
#include "ui/widgets/UIPricePanel.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIItemCard);

void UIItemCard::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields("Level", Level);
    fields.Required("Price", Price);
}

void UIItemCard::SetItem(int playerLevel, const Item& item) {
    const auto* data = item.DataAs<ShopData>();
    if (!data)
        return;
    const bool locked = playerLevel < data->minPlayerLevel;
    Icon->Sprite = locked && data->iconDisabled ? data->iconDisabled : data->icon;
    // Levels count from 0 in the data and from 1 on screen.
    if (Level)
        Level->SetText(fmt::format("lvl {}", item.Level + 1));
    // With three prices, levels 0 to 2 have one to show.
    if (item.Level < std::ssize(data->prices))
        Price->SetPrice(data->prices[item.Level]);
}

} // namespace cinderline
