/*
 * Measures how many pixels the triangles of each batch would fill after clipping, without drawing
 * anything. Draw adds each triangle's clipped area to the part named last through CountAs, sorted
 * by blend mode, and Figures turns the sums into multiples of the view's area. Triangles that
 * overlap are each counted in full, so a part can come to more than one view. Nothing is reset, so
 * the figures cover all that was drawn since the counter was made.
 */
#include "FillCounter.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace cinderline {
namespace {

/// The part of a polygon on the inner side of one edge of the clip.
template <typename Inside, typename Cross>
std::vector<Vec2> ClipBy(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
    // Walks the edges in order, keeping each inner corner and adding a point where an edge changes
    // sides. `cross` is called only when the two ends lie on different sides, so its division is
    // never by zero. An empty polygon stays empty.
    std::vector<Vec2> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        if (inside(from))
            kept.push_back(from);
        if (inside(from) != inside(to))
            kept.push_back(cross(from, to));
    }
    return kept;
}

/// Pixels of the triangle inside the clip.
double ClippedArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
    // Cuts by the four edges of the clip in turn. The triangle (0,0), (4,0), (0,4) has an area of
    // 8; a clip from (0,0) to (2,2) leaves the square of that size, and so 4.
    std::vector<Vec2> polygon{a, b, c};
    for (int axis = 0; axis < 2; ++axis) {
        for (const float edge : {clip.Min[axis], clip.Max[axis]}) {
            // The sign turns the test round for the upper edge, so that one comparison keeps what
            // lies above the minimum and below the maximum.
            const float side = edge == clip.Min[axis] ? 1.f : -1.f;
            polygon = ClipBy(
                polygon, [&](Vec2 p) { return (p[axis] - edge) * side >= 0; },
                [&](Vec2 p, Vec2 q) { return p + (q - p) * ((edge - p[axis]) / (q[axis] - p[axis])); });
        }
    }
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 p = polygon[index];
        const Vec2 q = polygon[(index + 1) % polygon.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    // The sum is negative for corners in the other turning direction, so the sign is dropped.
    return std::abs(twice) / 2;
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

void FillCounter::Draw(const Batch& batch) {
    Fill& fill = _fills[_part];
    // Written as `at + 2 <` because the size is unsigned and subtracting from it would wrap round
    // for an empty batch.
    for (std::size_t at = 0; at + 2 < batch.Indices.size(); at += 3) {
        const auto corner = [&](std::size_t offset) { return batch.Vertices[batch.Indices[at + offset]].Position; };
        const double pixels = ClippedArea(corner(0), corner(1), corner(2), batch.Clip);
        ++fill.Triangles;
        // A triangle without area, such as one with two equal corners, counts as unseen too.
        fill.Unseen += pixels > 0 ? 0 : 1;
        (batch.Mode == Blend::Opaque     ? fill.Opaque
         : batch.Mode == Blend::Additive ? fill.Added
                                         : fill.Blended) += pixels;
        if (!batch.Source)
            fill.Untextured += pixels;
    }
}

nlohmann::json FillCounter::Figures() const {
    const double view = double(_pixelSize.x) * _pixelSize.y;
    std::vector<std::pair<std::string, Fill>> parts(_fills.begin(), _fills.end());
    // Untextured pixels are left out, as they are already in one of the three kinds.
    const auto total = [](const Fill& fill) { return fill.Opaque + fill.Blended + fill.Added; };
    std::ranges::sort(parts, [&](const auto& a, const auto& b) { return total(a.second) > total(b.second); });
    nlohmann::json rows = nlohmann::json::array();
    Fill all;
    for (const auto& [part, fill] : parts) {
        rows.push_back({{"part", part},
                        {"views", Rounded(total(fill) / view)},
                        {"opaque", Rounded(fill.Opaque / view)},
                        {"blended", Rounded(fill.Blended / view)},
                        {"added", Rounded(fill.Added / view)},
                        {"untextured", Rounded(fill.Untextured / view)},
                        {"triangles", fill.Triangles},
                        {"unseen", fill.Unseen}});
        // Sums the unrounded pixels, so the totals can differ from the sum of the rows: three
        // parts of 0.004 views each show 0, but together 0.01.
        all = {all.Opaque + fill.Opaque,         all.Blended + fill.Blended,     all.Added + fill.Added,
               all.Untextured + fill.Untextured, all.Triangles + fill.Triangles, all.Unseen + fill.Unseen};
    }
    return {{"views", Rounded(total(all) / view)},
            {"opaque", Rounded(all.Opaque / view)},
            {"blended", Rounded(all.Blended / view)},
            {"added", Rounded(all.Added / view)},
            {"triangles_counted", all.Triangles},
            {"unseen", all.Unseen},
            {"parts", rows}};
}

} // namespace cinderline
