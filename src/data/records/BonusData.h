#pragma once

#include "data/records/ShopData.h"

namespace cinderline {

/// A free gift, given once, in a situation.
struct BonusData : BaseData {
    BonusType type = BonusType::OutOfFuel;
    std::string description;
    std::vector<CurrencyData> currencyRewards;
    std::vector<const ShopData*> itemRewards;
    /// Both ends are included.
    int fromPlayerLevel = 0;
    int toPlayerLevel = 0;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
