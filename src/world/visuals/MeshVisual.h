#pragma once

#include "engine/render/MeshRenderer.h"
#include "world/visuals/RendererVisual.h"

namespace cinderline {

/// A streak whose length and tint change as it flies.
class MeshVisual final : public RendererVisual<MeshRenderer> {
public:
    void SetColor(Color color) override;
    void SetRVertexOffset(float value);
    void SetAllProps(float rVertexOffset, Color tintColor);
};

} // namespace cinderline
