#pragma once

#include "engine/render/LineRenderer.h"
#include "world/visuals/RendererVisual.h"

namespace cinderline {

class LightningLine;

/// A lightning line between two points of its own space.
class LineRenderVisual final : public RendererVisual<LineRenderer> {
public:
    void SetStartPosition(Vec2 position);
    void SetEndPosition(Vec2 position);

    void SetVisible(bool value) override { GetNode().SetActive(value); }
    void Create() override;

private:
    Handle<LightningLine> _lightningEffect;
};

} // namespace cinderline
