#pragma once

#include "engine/render/Drawable.h"

namespace cinderline {

/// A ribbon through points of the node's space, with its sprite stretched from the first to the last.
class LineRenderer : public Drawable {
public:
    cinderline::Sprite Sprite;
    float Width = 8;
    std::vector<Vec2> Points;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const DrawContext& context) override;

private:
    void DrawRibbon(Painter& painter, const DrawContext& context, float width);

    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace cinderline
