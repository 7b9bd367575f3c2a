/*
 * Passes a tint and a vertex offset on to the mesh renderer of its node, one at a time or both in
 * one call.
 */
#include "world/visuals/MeshVisual.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(MeshVisual);

void MeshVisual::SetColor(Color color) {
    Renderer().SetColor(MeshRenderer::TintColor, color);
}

void MeshVisual::SetRVertexOffset(float value) {
    Renderer().SetFloat(MeshRenderer::VertexOffset, value);
}

void MeshVisual::SetAllProps(float rVertexOffset, Color tintColor) {
    SetRVertexOffset(rVertexOffset);
    SetColor(tintColor);
}

} // namespace cinderline
