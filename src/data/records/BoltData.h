#pragma once

#include "data/records/BaseData.h"
#include "engine/content/Template.h"
#include "engine/core/Ramp.h"

namespace cinderline {

/// A projectile.
struct BoltData : BaseData {
    TemplateRef prefab;
    float speed = 0;
    /// The tint over the flight.
    Gradient color;
    /// The extra length of the tail over the flight.
    Curve rVertexOffset;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
