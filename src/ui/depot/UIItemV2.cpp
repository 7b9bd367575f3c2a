/*
 * Draws one item with its icon, name, level, count, lock and price, as a player of a given level
 * sees it. `SetItem` does the main work, sorting items by comparing their id with `NewId`: above
 * is owned, equal is a shop entry, below gets an icon at most. Parts that a layout may leave out
 * go through the null-checking `Show` helpers or are tested before use.
 */
#include "ui/depot/UIItemV2.h"

#include "data/records/ShopData.h"
#include "engine/content/ComponentType.h"
#include "ui/widgets/UIPricePanel.h"

#include <fmt/format.h>

namespace cinderline {

namespace {

constexpr float LockedPriceAlpha = 0.5f;

void Show(const Handle<Image>& image, bool shown) {
    if (image)
        image->GetNode().SetActive(shown);
}

void Show(const Handle<Text>& text, bool shown) {
    if (text)
        text->GetNode().SetActive(shown);
}

} // namespace

CINDERLINE_COMPONENT(UIItemV2);

void UIItemV2::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields("Back1", Back1);
    fields("Back2", Back2);
    fields.Required("Selection", Selection);
    fields.Required("Check", Check);
    fields.Required("Name", Name);
    fields("Count", Count);
    fields("LevelBack", LevelBack);
    fields("Level", Level);
    fields.Required("Icon", Icon);
    fields.Required("Empty", Empty);
    fields("Lock", Lock);
    fields("Price", Price);
    fields("PriceBack", PriceBack);
}

void UIItemV2::SetSelected(bool value) {
    _selected = value;
    Show(Selection, value);
}

void UIItemV2::SetChecked(bool value) {
    _checked = value;
    Show(Check, value);
}

void UIItemV2::SetLocked(bool value) {
    _locked = value;
    Show(Lock, value);
    if (Price)
        Price->Color.A = value ? LockedPriceAlpha : 1.f;
}

// Leaves the icon, name, lock, selection and check mark alone, so callers reset those themselves.
void UIItemV2::HideDetails() {
    Show(Back1, false);
    Show(Back2, false);
    HidePrice();
    Show(Level, false);
    Show(LevelBack, false);
    Show(Count, false);
}

// Sets or hides the price as well, so a `ShowPrice` for a purchase or upgrade has to come after
// it.
void UIItemV2::SetItem(int playerLevel, const ItemPtr& item) {
    _item = item;
    const auto* data = item ? item->DataAs<ShopData>() : nullptr;

    bool locked = false;
    if (data) {
        locked = data->minPlayerLevel > playerLevel;
        // A locked item without a disabled icon keeps its normal one.
        Icon->Sprite = locked && data->iconDisabled ? data->iconDisabled : data->icon;
    } else {
        Icon->Sprite = Empty;
    }
    Icon->SetNativeSize();

    if (!item || item->Id < cinderline::Item::NewId || !data) {
        Name->SetText("");
        SetLocked(false);
        HideDetails();
        return;
    }

    Name->SetText(data->title);
    // A single price means there are no levels to show. With two or more, level 0 reads "lvl1".
    const bool hasLevels = data->prices.size() > 1;
    if (Level) {
        Level->SetText(fmt::format("lvl{}", item->Level + 1));
        Show(Level, hasLevels);
    }
    Show(LevelBack, hasLevels);
    SetLocked(locked);

    const bool owned = item->Id > cinderline::Item::NewId;
    const bool shopEntry = item->Id == cinderline::Item::NewId;
    Show(Back1, owned);
    // A locked shop entry gets neither background.
    Show(Back2, shopEntry && !locked);

    // A price of zero, or none at all, shows no price tag.
    if (shopEntry && !data->prices.empty() && data->prices.front().value > 0)
        ShowPrice(data->prices.front());
    else
        HidePrice();

    // Only a count above one is written: 1 shows nothing, 3 shows "x3".
    const bool stacked = owned && item->FakeCount > 1;
    if (Count && stacked)
        Count->SetText(fmt::format("x{}", item->FakeCount));
    Show(Count, stacked);
}

void UIItemV2::ShowPrice(const CurrencyData& price) {
    if (Price)
        Price->SetText(PriceText(price));
    Show(Price, true);
    Show(PriceBack, true);
}

void UIItemV2::HidePrice() {
    Show(Price, false);
    Show(PriceBack, false);
}

void UIItemV2::ReInit() {
    UIScreen::ReInit();
    SetSelected(false);
    Name->SetText("");
    SetLocked(false);
    HideDetails();
    SetEnabled(false);
}

} // namespace cinderline
