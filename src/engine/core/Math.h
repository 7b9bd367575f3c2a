#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cinderline {

using Vec2 = glm::vec2;

/// The unit vector of a direction, or zero for one too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    constexpr float Shortest = 1e-5f;
    const float length = glm::length(v);
    return length > Shortest ? v / length : Vec2{0};
}

/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Degrees counter-clockwise from the x axis, -180 to 180.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The unsigned angle in degrees, 0 to 180; 0 when either has no direction.
inline float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths > 0 ? glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.f, 1.f))) : 0.f;
}

/// The middle value, or the upper of the two middle ones; `values` must not be empty.
inline double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// Maps a local space into its parent's: where the two axes point and where the origin lies.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Origin + Vector(p); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }

    /// The upright box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Center()), glm::abs(X) * rect.Size().x + glm::abs(Y) * rect.Size().y);
    }

    /// A space that is scaled to nothing has no inverse; everything then maps to its origin.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - Y.x * X.y;
        if (determinant == 0)
            return {Vec2{0}, Vec2{0}, Vec2{0}};
        Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};

/// What the player sees, in the unit that world and canvas share: y up, the origin at its centre.
inline constexpr Vec2 ViewSize{1920, 1080};

} // namespace cinderline
