/*
 * Reads a weapon record on top of the ShopData fields, with wtype deciding which per-level list
 * must cover the prices.
 */
#include "data/records/WeaponData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void WeaponData::Describe(Fields& fields) {
    ShopData::Describe(fields);
    fields("prefab", prefab);
    fields("stype", stype);
    fields("wtype", wtype);
    fields("aps", aps);
    fields("aRadius", aRadius);
    fields("enemyTypes", enemyTypes);
    fields("targetsCount", targetsCount);
    fields("sRadius", sRadius);
    fields("bolt", bolt);
    fields("visualRotating", visualRotating);
    // Needs wtype already read. A Window may have a short dps list, other weapons a short
    // passengers list.
    if (wtype == WeaponType::Window) {
        DescribeShown(fields, "passengers", passengers);
        fields("dps", dps);
    } else {
        DescribeShown(fields, "dps", dps);
        fields("passengers", passengers);
    }
}

} // namespace cinderline
