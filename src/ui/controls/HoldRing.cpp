#include "ui/controls/HoldRing.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"
#include "ui/controls/ButtonLongPress.h"

#include <array>
#include <cmath>
#include <numbers>

namespace cinderline {

CINDERLINE_COMPONENT(HoldRing);

namespace {

/// Rim points of a whole turn; a part of a turn uses as many of them as it covers, and one more at its end.
constexpr int Steps = 64;

} // namespace

void HoldRing::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", Sprite);
}

void HoldRing::Create() {
    _press = GetNode().GetInParents<ButtonLongPress>();
}

void HoldRing::Draw(Painter& painter, cinderline::Color tint) const {
    const float progress = _press ? _press->Progress() : 0;
    const Rect area = Area();
    if (progress <= 0 || area.IsEmpty())
        return;
    const Vec2 center = area.Center();
    const Vec2 half = area.Size() / 2.f;
    // A fan from the centre to the rim of the sprite's square; the sprite shows only where it is drawn.
    std::array<MeshVertex, Steps + 2> vertices;
    std::array<int, Steps * 3> indices;
    vertices[0] = {center, {0.5f, 0.5f}, tint};
    const int used = static_cast<int>(std::ceil(progress * Steps));
    for (int step = 0; step <= used; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * progress * static_cast<float>(step) / used;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        vertices[step + 1] = {center + onSquare * half, (onSquare + 1.f) / 2.f, tint};
        if (step > 0) {
            const int triangle = (step - 1) * 3;
            indices[triangle] = 0;
            indices[triangle + 1] = step;
            indices[triangle + 2] = step + 1;
        }
    }
    painter.DrawMesh(Sprite, std::span(vertices).first(used + 2), std::span(indices).first(used * 3),
                     GetNode().ToWorld());
}

} // namespace cinderline
