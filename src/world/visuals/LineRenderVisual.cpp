/*
 * Hands both ends of a line to the LightningLine on its own node, which Create has to find before
 * either setter is called.
 */
#include "world/visuals/LineRenderVisual.h"

#include "engine/content/ComponentType.h"
#include "engine/render/LightningLine.h"

namespace cinderline {

CINDERLINE_COMPONENT(LineRenderVisual);

void LineRenderVisual::Create() {
    _lightningEffect = &GetNode().Require<LightningLine>();
}

void LineRenderVisual::SetStartPosition(Vec2 position) {
    _lightningEffect->StartPosition = position;
}

void LineRenderVisual::SetEndPosition(Vec2 position) {
    _lightningEffect->EndPosition = position;
}

} // namespace cinderline
