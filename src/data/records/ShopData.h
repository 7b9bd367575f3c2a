#pragma once

#include "data/records/BaseData.h"
#include "data/records/CurrencyData.h"
#include "data/records/PerLevel.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace cinderline {

/// Anything the player can own in the depot.
struct ShopData : BaseData {
    bool showInShop = false;
    Sprite icon;
    /// Shown below `minPlayerLevel`; `icon` serves when there is none.
    Sprite iconDisabled;
    std::string description;
    int index = 0;
    int minPlayerLevel = 0;
    int maxCount = 1;
    /// The buying price, then the price of each upgrade: as many entries as the item has levels.
    std::vector<CurrencyData> prices;

    void Describe(Fields& fields) override;

protected:
    /// Reads a list that the depot shows, which must cover every level that has a price.
    void DescribeShown(Fields& fields, std::string_view name, PerLevel& list) const;
};

} // namespace cinderline
