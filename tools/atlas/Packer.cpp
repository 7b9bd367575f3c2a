/*
 * Packs pictures into pages in two passes: the first assigns each one a place and measures the
 * pages, the second creates the pages at their measured size and pastes the pictures in. Every
 * picture is handled as a cell that includes its margin, while the placement points at the picture
 * itself.
 */
#include "Packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cinderline::atlas {
namespace {

constexpr int Margin = 2;
constexpr int PageSide = 2048;

struct Extent {
    int Width = 0;
    int Height = 0;
};

Extent CellOf(const Bitmap& picture) {
    return {picture.Width() + 2 * Margin, picture.Height() + 2 * Margin};
}

/// Aims at a square page, which leaves the least room unused on the last shelf.
int ShelfWidth(std::span<const Bitmap> pictures) {
    double area = 0;
    int widest = 0;
    for (const Bitmap& picture : pictures) {
        const Extent cell = CellOf(picture);
        area += cell.Width * cell.Height;
        widest = std::max(widest, cell.Width);
    }
    // Four 10 by 10 pictures make cells of 14, an area of 784 and a shelf 28 wide, so two fit on
    // each of two shelves.
    return std::min(std::max(widest, static_cast<int>(std::sqrt(area))), PageSide);
}

} // namespace

Packing Pack(std::span<const Bitmap> pictures) {
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Tallest first means that the first cell of a shelf sets its height. Being stable, the sort
    // keeps pictures of equal height in the order given.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t index) { return pictures[index].Height(); });

    Packing packing{{}, std::vector<Placement>(pictures.size())};
    std::vector<Extent> pages(1);
    const int shelfWidth = ShelfWidth(pictures);
    int left = 0;
    int top = 0;
    for (const std::size_t index : tallestFirst) {
        const Extent cell = CellOf(pictures[index]);
        if (left > 0 && left + cell.Width > shelfWidth) {
            left = 0;
            top = pages.back().Height;
        }
        // This can hold only at the start of a shelf, since later cells on it are no taller, so
        // `left` is already 0 when a page opens. The check on `top` stops a cell taller than a
        // page from leaving an empty page behind it.
        if (top > 0 && top + cell.Height > PageSide) {
            pages.emplace_back();
            top = 0;
        }
        packing.Placements[index] = {pages.size() - 1, left + Margin, top + Margin};
        left += cell.Width;
        pages.back() = {std::max(pages.back().Width, left), std::max(pages.back().Height, top + cell.Height)};
    }

    for (const Extent& page : pages) {
        packing.Pages.emplace_back(page.Width, page.Height);
    }
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Placement& place = packing.Placements[index];
        packing.Pages[place.Page].Paste(pictures[index], place.Left, place.Top, Margin);
    }
    return packing;
}

} // namespace cinderline::atlas
