/*
 * Describes a bonus and checks it. The check comes last because it needs `enabled`, read by the
 * base, and the rewards; a disabled bonus may have none.
 */
#include "data/records/BonusData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void BonusData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("type", type);
    fields("description", description);
    fields("currencyRewards", currencyRewards);
    fields("itemRewards", itemRewards);
    fields("fromPlayerLevel", fromPlayerLevel);
    fields("toPlayerLevel", toPlayerLevel);
    if (enabled && currencyRewards.empty())
        fields.Fail("currencyRewards", "needs an entry for the popup to show");
}

} // namespace cinderline
