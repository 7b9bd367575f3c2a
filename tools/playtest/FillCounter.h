#pragma once

#include "engine/render/DrawTarget.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace cinderline {

/// Counts the pixels that each part of a frame fills, in place of drawing them: what the window's rasteriser would
/// have to shade, by kind, against the pixels that are seen.
class FillCounter final : public DrawTarget {
public:
    explicit FillCounter(Vec2 pixelSize) : _pixelSize(pixelSize) {}

    /// What is drawn from now on counts towards `part`.
    void CountAs(std::string part) { _part = std::move(part); }

    Vec2 PixelSize() const override { return _pixelSize; }
    void Clear(Pixel) override {}
    void Draw(const Batch& batch) override;

    /// The parts from the most pixels to the fewest, each with its pixels as opaque, blended and added, with or
    /// without a texture, and in all as views' worth, with the triangles sent and how many of them are unseen.
    nlohmann::json Figures() const;

private:
    struct Fill {
        double Opaque = 0;
        double Blended = 0;
        double Added = 0;
        double Untextured = 0;
        int Triangles = 0;
        /// Triangles wholly outside the clip: the rasteriser sets them up only to throw them away.
        int Unseen = 0;
    };

    Vec2 _pixelSize;
    std::string _part;
    std::map<std::string, Fill> _fills;
};

} // namespace cinderline
