#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace cinderline {
namespace {

/// How far, in an atlas's texels, a window's filtering can spread what a drawing shows: its texture halved twice for a
/// small window, and a halved texel read on either side of a pixel.
constexpr float Spread = 6;

/// Whether the band holds the whole of a rectangle in 0..1 from the sprite's bottom left.
bool Holds(const std::vector<OutlinePoint>& outline, const Rect& area) {
    if (area.Min.x < outline.front().Across || area.Max.x > outline.back().Across)
        return false;
    // The band's edges are straight between its points, so checking at the rectangle's sides and at every point
    // between them is enough.
    const auto holdsAt = [&](float across) {
        const auto after = std::ranges::upper_bound(outline, across, {}, &OutlinePoint::Across);
        const OutlinePoint& right = after == outline.end() ? outline.back() : *after;
        const OutlinePoint& left = after == outline.begin() ? outline.front() : *(after - 1);
        const float share = right.Across > left.Across ? (across - left.Across) / (right.Across - left.Across) : 0;
        constexpr float Slack = 1e-4f;
        return area.Min.y >= std::lerp(left.Bottom, right.Bottom, share) - Slack &&
               area.Max.y <= std::lerp(left.Top, right.Top, share) + Slack;
    };
    if (!holdsAt(area.Min.x) || !holdsAt(area.Max.x))
        return false;
    return std::ranges::all_of(outline, [&](const OutlinePoint& point) {
        return point.Across <= area.Min.x || point.Across >= area.Max.x || holdsAt(point.Across);
    });
}

TEST(SpriteLibraryTest, EveryOutlineHoldsAllThatItsDrawingCanShowAndLeavesOutMuchOfItsRectangle) {
    const std::filesystem::path art = CINDERLINE_ART_DIR;
    const SpriteLibrary library(art);
    const auto index = nlohmann::json::parse(std::ifstream(art / "index.json"));
    double rectangles = 0;
    double bands = 0;
    for (const auto& [folder, atlas] : index.items()) {
        for (const auto& [name, entry] : atlas["sprites"].items()) {
            const SpriteInfo& info = library.Find(name).Info();
            if (info.Outline.empty())
                continue;
            const auto page = info.Page->Pixels();
            const int left = int(info.Pixels.Min.x);
            const int top = int(info.Pixels.Min.y);
            const Vec2 texels = info.Pixels.Size();
            // Each column's highest and lowest shown texel, with the spread round them, in 0..1 from the bottom left.
            for (int x = 0; x < int(texels.x); ++x) {
                int highest = -1;
                int lowest = -1;
                for (int y = 0; y < int(texels.y); ++y) {
                    if (page->At(left + x, top + y).A > 0) {
                        highest = highest < 0 ? y : highest;
                        lowest = y;
                    }
                }
                if (highest < 0)
                    continue;
                const Rect reach{{float(x) - Spread, float(lowest) + 1 + Spread},
                                 {float(x) + 1 + Spread, float(highest) - Spread}};
                const Rect area{glm::clamp(Vec2{reach.Min.x / texels.x, 1 - reach.Min.y / texels.y}, 0.f, 1.f),
                                glm::clamp(Vec2{reach.Max.x / texels.x, 1 - reach.Max.y / texels.y}, 0.f, 1.f)};
                ASSERT_TRUE(Holds(info.Outline, area)) << name << ", column " << x;
            }
            const auto& outline = info.Outline;
            for (std::size_t point = 0; point + 1 < outline.size(); ++point) {
                const float height =
                    outline[point].Top - outline[point].Bottom + outline[point + 1].Top - outline[point + 1].Bottom;
                bands += double(outline[point + 1].Across - outline[point].Across) * height / 2 * texels.x * texels.y;
            }
            rectangles += double(texels.x) * texels.y;
        }
    }
    ASSERT_GT(rectangles, 0);
    EXPECT_LT(bands / rectangles, 0.9) << "of the outlined drawings' rectangles is drawn";
}

} // namespace
} // namespace cinderline
