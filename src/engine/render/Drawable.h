#pragma once

#include "engine/core/Color.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cinderline {

/// What a drawable needs to know of the camera and of the groups above it.
struct DrawContext {
    Affine WorldToView;
    Affine LocalToView;
    /// The drawable's colour times its groups' tints.
    Color Tint;
    float Flash = 0;
};

/// Something seen in the world. Lower orders are drawn first, equal ones in tree order.
class Drawable : public Component {
public:
    bool Visible = true;
    cinderline::Color Color;
    bool Additive = false;
    /// Without one, the nearest group's counts.
    std::optional<int> Order;
    /// Added to the order, to place a piece before or behind the rest of its group.
    int OrderOffset = 0;

    void Describe(Fields& fields) override;
    virtual void Draw(Painter& painter, const DrawContext& context) = 0;

    /// Its own order or its group's, without the offset.
    int SortingOrder() const;

protected:
    Blend BlendMode() const { return Additive ? Blend::Additive : Blend::Alpha; }
};

} // namespace cinderline
