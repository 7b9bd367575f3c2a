/*
 * Shows an offer and reports the player's answer, with both buying and closing going through
 * Answer.
 */
#include "ui/popups/UIOfferPopup.h"

#include "data/Helper.h"
#include "data/records/OfferData.h"
#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

constexpr int CurrencyLines = 2;

} // namespace

CINDERLINE_COMPONENT(UIOfferPopup);

// The sign follows the amount here, whereas PackPriceText in the store puts it in front.
std::string OfferPriceText(float value, CurrencyType currency) {
    return Helper::MoneyToString(value) + " " + (currency == CurrencyType::Real ? "$" : "");
}

void UIOfferPopup::Describe(Fields& fields) {
    WithCancel::Describe(fields);
    fields.Required("Items", Items);
    fields.Required("Price", Price);
    fields.Required("PriceFake", PriceFake);
}

void UIOfferPopup::SetOffer(const OfferData& offer) {
    _offer = &offer;
    Header->SetText(offer.title);
    // The description is a format string that receives the sale figure.
    Description->SetText(fmt::format(fmt::runtime(offer.description), offer.sale));
    // Three limits apply: two currency lines, the texts bound and the rewards present. One reward
    // fills just the first text.
    for (int i = 0; i < CurrencyLines && i < std::ssize(Items) && i < std::ssize(offer.currencyRewards); ++i)
        Items[i]->SetText(fmt::format("{}", offer.currencyRewards[i].value));
    // The third text, index 2, holds the item count, such as "x3".
    if (std::ssize(Items) > CurrencyLines)
        Items[CurrencyLines]->SetText(fmt::format("x{}", offer.itemRewards.size()));
    Price->SetText(OfferPriceText(offer.price.value, offer.price.currency));
    PriceFake->SetText(OfferPriceText(offer.fakePrice, offer.price.currency));
}

void UIOfferPopup::Answer(bool buy) {
    if (!_offer)
        return;
    // Set before the event so that listeners can tell a purchase from a refusal; closing raises
    // the event too.
    _offer->Result = buy;
    OnOfferSelected(*_offer);
}

} // namespace cinderline
