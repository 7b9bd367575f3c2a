/*
 * Reads store packs: StoreData covers the shared fields, and each kind of pack adds its amount.
 */
#include "data/records/StoreData.h"

#include "data/records/FormatText.h"
#include "engine/content/Fields.h"

namespace cinderline {

void StoreData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("icon", icon);
    fields("description", description);
    fields("index", index);
    fields("sale", sale);
    fields("price", price);
    // The title is inherited from BaseData, hence the check after the base read.
    CheckFormatText(fields, "title", title);
}

void SoftPackData::Describe(Fields& fields) {
    StoreData::Describe(fields);
    fields("amount", amount);
    // A disabled pack may stay without amounts. In an enabled one an empty list would read as 0.
    if (enabled && amount.values.empty())
        fields.Fail("amount", "needs at least one entry");
}

void HardPackData::Describe(Fields& fields) {
    StoreData::Describe(fields);
    fields("amount", amount);
    fields("productId", productId);
}

void FuelPackData::Describe(Fields& fields) {
    StoreData::Describe(fields);
    fields("amount", amount);
}

} // namespace cinderline
