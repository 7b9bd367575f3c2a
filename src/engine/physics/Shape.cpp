#include "engine/physics/Shape.h"

namespace cinderline {

Vec2 Shape::ClosestPoint(Vec2 point) const {
    const Vec2 inBox = ClosestInBox(point);
    return Contains(point) ? point : inBox + Normalized(point - inBox) * Radius;
}

bool Shape::Contains(Vec2 point) const {
    return glm::distance(point, ClosestInBox(point)) <= Radius;
}

std::optional<float> Shape::Sweep(const Shape& other, Vec2 motion) const {
    constexpr float Touching = 0.01f;
    constexpr int MostAdvances = 32;
    const Shape sum = GrownBy(other);
    // Most pairs are far apart: the path's box missing the sum's box settles it before any advancing.
    const Vec2 reach = sum.HalfSize + sum.Radius + Touching;
    const Vec2 from = other.Center;
    const Vec2 to = other.Center + motion;
    if (glm::any(glm::lessThan(glm::max(from, to), sum.Center - reach)) ||
        glm::any(glm::greaterThan(glm::min(from, to), sum.Center + reach)))
        return std::nullopt;
    // The shape is convex, so the point can safely advance to the tangent at its closest point, again and again.
    float travelled = 0;
    for (int i = 0; i < MostAdvances && travelled <= 1; ++i) {
        const Vec2 point = other.Center + motion * travelled;
        const Vec2 gap = sum.ClosestPoint(point) - point;
        if (glm::length(gap) <= Touching)
            return travelled;
        const float approach = glm::dot(motion, Normalized(gap));
        if (approach <= 0)
            break;
        travelled += glm::length(gap) / approach;
    }
    return std::nullopt;
}

} // namespace cinderline
