#pragma once

#include "data/records/ShopData.h"
#include "data/records/UDateTime.h"

namespace cinderline {

/// A time-limited bundle.
struct OfferData : BaseData {
    OfferType type = OfferType::Starter;
    /// A format text whose {0} is `sale`.
    std::string description;
    int index = 0;
    std::vector<CurrencyData> currencyRewards;
    std::vector<const ShopData*> itemRewards;
    /// Available whatever the date.
    bool noTimer = false;
    int fromPlayerLevel = 0;
    UDateTime fromDate;
    UDateTime toDate;
    CurrencyData price;
    /// The former price, shown beside the real one.
    float fakePrice = 0;
    /// Percent.
    int sale = 0;
    std::string productId;

    // The state of the offer's popup: neither authored nor saved.

    /// The popup opened by itself.
    mutable bool AutoShow = false;
    /// The transaction id of the current purchase attempt.
    mutable std::string TrUid;
    /// The real time at which the popup was shown.
    mutable float ShowTime = 0;
    /// The popup was accepted.
    mutable bool Result = false;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
