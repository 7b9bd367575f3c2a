#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace cinderline {

/// A sprite stretched over the node's rectangle, as a nine-slice if it has a border; without one, a plain colour.
class Image final : public Graphic {
public:
    cinderline::Sprite Sprite;
    /// While set, it is shown in place of `Sprite`.
    cinderline::Sprite StateSprite;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool KeepAspect = false;

    Image() : Graphic(true) {}

    cinderline::Sprite ShownSprite() const { return StateSprite ? StateSprite : Sprite; }
    /// Makes the node's rectangle as large as the sprite was drawn.
    void SetNativeSize();

    void Draw(Painter& painter, cinderline::Color tint) const override;
    void Describe(Fields& fields) override;
    void Create() override;

private:
    bool _startsAtNativeSize = false;
};

} // namespace cinderline
