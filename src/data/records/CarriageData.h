#pragma once

#include "data/records/EffectData.h"
#include "data/records/ShopData.h"

namespace cinderline {

struct CarriageData : ShopData {
    TemplateRef prefab;
    const EffectData* hitEffect = nullptr;
    const EffectData* breakEffect = nullptr;
    const EffectData* fireEffect = nullptr;
    const EffectData* extinguisherEffect = nullptr;
    PerLevel maxArmor;
    int maxSlots = 1;
    /// The share of the full armor that putting out a fire restores.
    int fireRepairPercent = 0;

    void Describe(Fields& fields) override;
};

/// A locomotive.
struct TrainData : CarriageData {
    int maxCarriages = 1;
    /// World units a second.
    int speed = 1000;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
