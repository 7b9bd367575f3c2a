/*
 * Reads the fields that shop items share and gives derived records a checked way to read per-level
 * lists.
 */
#include "data/records/ShopData.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace cinderline {

void ShopData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("showInShop", showInShop);
    fields("icon", icon);
    fields("iconDisabled", iconDisabled);
    fields("description", description);
    fields("index", index);
    fields("minPlayerLevel", minPlayerLevel);
    fields("maxCount", maxCount);
    fields("prices", prices);
}

// Compares with prices, so ShopData::Describe must have run first. With 5 prices a list of 3 is
// reported, while one of 6 passes.
void ShopData::DescribeShown(Fields& fields, std::string_view name, PerLevel& list) const {
    fields(name, list);
    if (list.values.size() < prices.size())
        fields.Fail(name, fmt::format("covers {} of the {} levels that have a price", list.Count(), prices.size()));
}

} // namespace cinderline
