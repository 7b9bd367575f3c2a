/*
 * Draws a sprite as a strip that ends at the node, with a length and colour that can be changed by
 * name at run time. The setters just store their values, and the next Draw applies them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

void CheckName(std::string_view name, std::string_view known) {
    if (name != known)
        throw std::invalid_argument(fmt::format("a mesh has no value \"{}\" of that type, only \"{}\"", name, known));
}

} // namespace

CINDERLINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("Sprite", Sprite);
    fields("Size", Size);
}

void MeshRenderer::Draw(Painter& painter, const DrawContext& context) {
    const Vec2 size = Size.value_or(Sprite.Size());
    // A size of 100 by 20 with an offset of 50 reaches from x = -150 to 0; an offset below -100
    // gives a length of 0 rather than a flipped strip.
    const Rect strip{{-std::max(size.x + _vertexOffset, 0.f), -size.y / 2}, {0, size.y / 2}};
    painter.DrawSprite(Sprite, strip, context.LocalToView, context.Tint * _tint, BlendMode());
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    CheckName(name, VertexOffset);
    _vertexOffset = value;
}

void MeshRenderer::SetColor(std::string_view name, cinderline::Color value) {
    CheckName(name, TintColor);
    _tint = value;
}

float MeshRenderer::GetFloat(std::string_view name) const {
    CheckName(name, VertexOffset);
    return _vertexOffset;
}

Color MeshRenderer::GetColor(std::string_view name) const {
    CheckName(name, TintColor);
    return _tint;
}

} // namespace cinderline
