#pragma once

#include "Bitmap.h"

#include <span>
#include <vector>

namespace cinderline::atlas {

struct Placement {
    std::size_t Page = 0;
    int Left = 0;
    int Top = 0;
};

struct Packing {
    std::vector<Bitmap> Pages;
    /// One for each picture, in the order given.
    std::vector<Placement> Placements;
};

/// Lays the pictures out on shelves, tallest first.
Packing Pack(std::span<const Bitmap> pictures);

} // namespace cinderline::atlas
