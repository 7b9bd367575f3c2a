#pragma once

#include "engine/render/Drawable.h"

namespace cinderline {

/// A textured strip whose head is at the node and whose tail trails along -x.
class MeshRenderer : public Drawable {
public:
    /// Moves the tail's vertices back by so many units.
    static constexpr std::string_view VertexOffset = "_rVertexOffset";
    static constexpr std::string_view TintColor = "_TintColor";

    cinderline::Sprite Sprite;
    std::optional<Vec2> Size;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const DrawContext& context) override;

    /// All four throw for a name other than the one above of their type.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, cinderline::Color value);
    float GetFloat(std::string_view name) const;
    cinderline::Color GetColor(std::string_view name) const;

private:
    float _vertexOffset = 0;
    cinderline::Color _tint;
};

} // namespace cinderline
