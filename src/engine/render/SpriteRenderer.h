#pragma once

#include "engine/render/Drawable.h"

namespace cinderline {

class SpriteRenderer : public Drawable {
public:
    cinderline::Sprite Sprite;
    /// Stretches the sprite, as a nine-slice if it has a border.
    std::optional<Vec2> Size;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const DrawContext& context) override;

    /// In the node's space.
    Rect Bounds() const { return Sprite.Bounds(Size.value_or(Sprite.Size())); }
};

} // namespace cinderline
