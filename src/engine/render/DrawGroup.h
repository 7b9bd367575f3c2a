#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cinderline {

/// Orders, hides and tints every drawable on and below its node as one thing.
/// A group with an order of its own takes nothing from the groups above it: a gun is no part of its carriage's rig.
class DrawGroup : public Component {
public:
    std::optional<int> Order;
    bool Visible = true;
    Color Tint;
    /// 0..1: how much its sprites are brightened.
    float Flash = 0;

    void Describe(Fields& fields) override;

    /// Its own order, else that of the nearest group above that has one, else 0.
    int SortingOrder() const;
};

} // namespace cinderline
