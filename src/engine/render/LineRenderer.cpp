/*
 * Turns a row of points into a textured ribbon of quads, two vertices to a point. With a
 * LightningLine on the same node, each draw overwrites Points with one strand after another;
 * otherwise the ribbon follows Points as they were set.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/ComponentType.h"
#include "engine/render/LightningLine.h"

namespace cinderline {

CINDERLINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("Sprite", Sprite);
    fields("Width", Width);
    fields("Points", Points);
}

void LineRenderer::Draw(Painter& painter, const DrawContext& context) {
    const LightningLine* lightning = GetNode().Get<LightningLine>();
    if (!lightning)
        return DrawRibbon(painter, context, Width);
    for (int strand = 0; strand < lightning->Strands; ++strand) {
        lightning->Trace(strand, Points);
        DrawRibbon(painter, context, strand == 0 ? Width : Width / 2);
    }
}

void LineRenderer::DrawRibbon(Painter& painter, const DrawContext& context, float width) {
    if (Points.size() < 2)
        return;
    _vertices.clear();
    _indices.clear();
    const int last = int(Points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The direction at a point runs from the neighbour before it to the one after; the clamps
        // let the first and last points stand in for the neighbour they lack.
        const Vec2 along = Normalized(Points[std::min(i + 1, last)] - Points[std::max(i - 1, 0)]);
        const Vec2 side = Vec2{-along.y, along.x} * (width / 2);
        const float u = float(i) / float(last);
        _vertices.push_back({Points[i] - side, {u, 0}, context.Tint});
        _vertices.push_back({Points[i] + side, {u, 1}, context.Tint});
        // Point i owns vertices 2i and 2i + 1, so corners 2 and 3 belong to the next point, which
        // the last one lacks.
        if (i < last)
            for (const int corner : {0, 2, 3, 0, 3, 1})
                _indices.push_back(2 * i + corner);
    }
    painter.DrawMesh(Sprite, _vertices, _indices, context.LocalToView, BlendMode());
}

} // namespace cinderline
