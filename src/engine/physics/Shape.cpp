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
