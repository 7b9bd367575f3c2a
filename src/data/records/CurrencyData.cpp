/*
 * Reads an amount and its kind of currency from content.
 */
#include "data/records/CurrencyData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void CurrencyData::Describe(Fields& fields) {
    fields("value", value);
    fields("currency", currency);
}

} // namespace cinderline
