#pragma once

#include "data/Item.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

struct CurrencyData;

/// One item: a row of the depot's item list, a tile of its quick panel, or the card of a buy or upgrade question.
/// The optional parts may be absent.
class UIItemV2 final : public UIScreen {
public:
    Handle<cinderline::Button> Button;
    /// Behind an owned item.
    Handle<Image> Back1;
    /// Behind a shop entry that the player may buy.
    Handle<Image> Back2;
    Handle<Image> Selection;
    /// Marks the item that is in the slot now.
    Handle<Image> Check;
    Handle<Text> Name;
    /// "x3" for a stack.
    Handle<Text> Count;
    Handle<Image> LevelBack;
    Handle<Text> Level;
    Handle<Image> Icon;
    /// The icon of an empty slot.
    Sprite Empty;
    Handle<Image> Lock;
    Handle<Text> Price;
    Handle<Image> PriceBack;

    const ItemPtr& Item() const { return _item; }
    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    bool Checked() const { return _checked; }
    void SetChecked(bool value);
    bool Locked() const { return _locked; }
    /// Also dims the price.
    void SetLocked(bool value);
    Node& CachedTransform() const { return GetNode(); }

    /// Shows the item as the player of that level sees it.
    void SetItem(int playerLevel, const ItemPtr& item);
    /// Puts a price on the item, for one that is about to be bought or raised a level.
    void ShowPrice(const CurrencyData& price);
    void HidePrice();
    /// Hidden, deselected, with nothing on it.
    void ReInit() override;

    void Describe(Fields& fields) override;

private:
    void HideDetails();

    ItemPtr _item;
    bool _selected = false;
    bool _checked = false;
    bool _locked = false;
};

} // namespace cinderline
