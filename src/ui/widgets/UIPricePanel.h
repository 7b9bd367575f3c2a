#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

#include <string>

namespace cinderline {

struct CurrencyData;

/// Places of the currency icons among the theme's inline sprites.
namespace InlineSprite {
inline constexpr int Soft = 0;
inline constexpr int Hard = 1;
inline constexpr int Fuel = 2;
} // namespace InlineSprite

/// "<sprite=0>1.200,5": a price in the game's money format behind the icon of its currency. Only soft currency has
/// an icon of its own; every other price shows the hard-currency icon.
std::string PriceText(const CurrencyData& price);

/// A price with the icon of its currency.
class UIPricePanel final : public UIScreen {
public:
    Handle<Text> Price;
    /// A backing elsewhere in the tree that comes and goes with the price; may be absent.
    Handle<Image> ShopBack;

    void SetPrice(const CurrencyData& value);
    void SetEnabled(bool value) override;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
