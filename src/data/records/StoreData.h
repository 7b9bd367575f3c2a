#pragma once

#include "data/records/BaseData.h"
#include "data/records/CurrencyData.h"
#include "data/records/PerLevel.h"
#include "engine/render/Sprite.h"

namespace cinderline {

/// A pack in the store. Its `title` is a format text whose {0} is the amount.
struct StoreData : BaseData {
    Sprite icon;
    std::string description;
    /// The place in the store, ascending.
    int index = 0;
    /// Percent; hidden unless above 0.
    int sale = 0;
    CurrencyData price;

    void Describe(Fields& fields) override;
};

struct SoftPackData : StoreData {
    /// By the player's level.
    PerLevel amount;

    void Describe(Fields& fields) override;
};

struct HardPackData : StoreData {
    int amount = 0;
    std::string productId;

    void Describe(Fields& fields) override;
};

struct FuelPackData : StoreData {
    int amount = 0;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
