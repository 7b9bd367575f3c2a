#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace cinderline {

/// An upright box grown by a radius. Boxes and circles are both such shapes, and so is the sum of any two, which
/// turns every test between shapes into a test of a point.
struct Shape {
    Vec2 Center{0};
    Vec2 HalfSize{0};
    float Radius = 0;

    Vec2 ClosestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const;
    /// How far (0 to 1) `other` gets along `motion` before it first touches this shape, if it does.
    std::optional<float> Sweep(const Shape& other, Vec2 motion) const;
    /// The area of the box around it.
    float Extent() const { return 4 * (HalfSize.x + Radius) * (HalfSize.y + Radius); }

private:
    Shape GrownBy(const Shape& other) const { return {Center, HalfSize + other.HalfSize, Radius + other.Radius}; }
    Vec2 ClosestInBox(Vec2 point) const { return glm::clamp(point, Center - HalfSize, Center + HalfSize); }
};

} // namespace cinderline
