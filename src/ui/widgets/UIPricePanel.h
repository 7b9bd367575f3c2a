#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

struct CurrencyData;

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
