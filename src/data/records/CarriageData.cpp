/*
 * Describes carriages and locomotives. `TrainData` runs the carriage's description first, so a
 * locomotive takes every carriage field, armor and weapon slots included, and adds two of its own.
 */
#include "data/records/CarriageData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void CarriageData::Describe(Fields& fields) {
    ShopData::Describe(fields);
    fields("prefab", prefab);
    fields("hitEffect", hitEffect);
    fields("breakEffect", breakEffect);
    fields("fireEffect", fireEffect);
    fields("extinguisherEffect", extinguisherEffect);
    DescribeShown(fields, "maxArmor", maxArmor);
    fields("maxSlots", maxSlots);
    fields("fireRepairPercent", fireRepairPercent);
}

void TrainData::Describe(Fields& fields) {
    CarriageData::Describe(fields);
    fields("maxCarriages", maxCarriages);
    fields("speed", speed);
}

} // namespace cinderline
