/*
 * Reads an offer record on top of the BaseData fields and checks that its description can be
 * formatted with a number.
 */
#include "data/records/OfferData.h"

#include "data/records/FormatText.h"
#include "engine/content/Fields.h"

namespace cinderline {

void OfferData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("type", type);
    fields("description", description);
    fields("index", index);
    fields("currencyRewards", currencyRewards);
    fields("itemRewards", itemRewards);
    fields("noTimer", noTimer);
    fields("fromPlayerLevel", fromPlayerLevel);
    fields("fromDate", fromDate);
    fields("toDate", toDate);
    fields("price", price);
    fields("fakePrice", fakePrice);
    fields("sale", sale);
    fields("productId", productId);
    // Must follow the read of the description. The trial uses 0, not the offer's own sale.
    CheckFormatText(fields, "description", description);
}

} // namespace cinderline
