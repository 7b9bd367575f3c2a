#pragma once

#include "data/Enums.h"

namespace cinderline {

class Fields;

/// A price or a reward.
struct CurrencyData {
    float value = 0;
    CurrencyType currency = CurrencyType::Soft;

    void Describe(Fields& fields);
};

} // namespace cinderline
