#pragma once

#include "Bitmap.h"

#include <array>
#include <filesystem>

namespace cinderline::atlas {

/// One SVG source and the measures on its root element, in world units.
struct Drawing {
    std::filesystem::path File;
    std::array<float, 2> Size{};
    /// From the bottom left corner, y up.
    std::array<float, 2> Pivot{};
    /// Left, top, right, bottom.
    std::array<float, 4> Border{};
    /// Pixels to a unit.
    float Density = 1;

    static Drawing Read(const std::filesystem::path& file);

    /// Runs the converter, unless `cache` already holds the picture of this version of the file.
    Bitmap Rasterise(const std::filesystem::path& converter, const std::filesystem::path& cache) const;
};

} // namespace cinderline::atlas
