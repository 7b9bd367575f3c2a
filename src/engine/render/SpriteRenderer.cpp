/*
 * Draws a sprite over its bounds, and again additively on top while the context flashes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("Sprite", Sprite);
    fields("Size", Size);
}

void SpriteRenderer::Draw(Painter& painter, const DrawContext& context) {
    painter.DrawSprite(Sprite, Bounds(), context.LocalToView, context.Tint, BlendMode());
    // Tint alpha 0.8 with flash 0.5 adds the sprite at alpha 0.4; an additive sprite gets no
    // second pass.
    if (context.Flash > 0 && !Additive)
        painter.DrawSprite(Sprite, Bounds(), context.LocalToView,
                           context.Tint.WithAlpha(context.Tint.A * context.Flash), Blend::Additive);
}

} // namespace cinderline
