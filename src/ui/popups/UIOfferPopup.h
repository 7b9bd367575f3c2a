#pragma once

#include "data/Enums.h"
#include "ui/widgets/UIPopup.h"

namespace cinderline {

struct OfferData;

/// A bundle for real money: what it holds, its price and the price it would cost apart.
class UIOfferPopup final : public WithCancel<UIPopupFrame> {
public:
    /// The first two currency rewards, then the number of items.
    std::vector<Handle<Text>> Items;
    Handle<Text> Price;
    Handle<Text> PriceFake;
    /// The offer's `Result` is set before it is reported.
    Event<const OfferData&> OnOfferSelected;

    void SetOffer(const OfferData& offer);

    void Describe(Fields& fields) override;

protected:
    void OnOk() override { Answer(true); }
    void OnClose() override { Answer(false); }

private:
    void Answer(bool buy);

    const OfferData* _offer = nullptr;
};

/// "2,99 $" for real money.
std::string OfferPriceText(float value, CurrencyType currency);

} // namespace cinderline
