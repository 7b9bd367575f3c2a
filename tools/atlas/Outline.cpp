#include "Outline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace cinderline::atlas {
namespace {

/// How far from a visible pixel the window may still show a trace of it: a texture may be halved twice for a small
/// window, and filtering then reads a halved pixel on either side.
constexpr int Margin = 8;
/// Square units of the view that a triangle must spare the renderer to be worth sending.
constexpr float SparedPerTriangle = 1000;
constexpr int MostSlices = 16;
/// Where the joining of slices starts from.
constexpr int FinestSlices = 48;
/// The narrowest slice, in pixels.
constexpr int CutStep = 4;

/// The rows a column or a slice covers, top first; empty where top > bottom.
struct Extent {
    int Top = INT_MAX;
    int Bottom = INT_MIN;

    bool IsEmpty() const { return Top > Bottom; }
    int Height() const { return IsEmpty() ? 0 : Bottom - Top + 1; }
    Extent operator|(const Extent& other) const { return {std::min(Top, other.Top), std::max(Bottom, other.Bottom)}; }
};

/// Each column's visible rows, widened by the margin every way.
std::vector<Extent> ColumnExtents(const Bitmap& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<Extent> own(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (picture.AlphaAt(x, y) > 0)
                own[std::size_t(x)] = own[std::size_t(x)] | Extent{y, y};
    std::vector<Extent> widened(own.size());
    for (int x = 0; x < width; ++x) {
        Extent near;
        for (int other = std::max(0, x - Margin); other <= std::min(width - 1, x + Margin); ++other)
            near = near | own[std::size_t(other)];
        if (!near.IsEmpty())
            widened[std::size_t(x)] = {std::max(0, near.Top - Margin), std::min(height - 1, near.Bottom + Margin)};
    }
    return widened;
}

/// The columns' rows, and the band that slices between cuts make of them: a cut is a column where two slices meet, and
/// the first and the last cuts are the band's ends.
class Band {
public:
    explicit Band(std::vector<Extent> columns) : _columns(std::move(columns)) {}

    Extent Slice(int from, int to) const {
        Extent slice;
        for (int x = from; x < to; ++x)
            slice = slice | _columns[std::size_t(x)];
        return slice;
    }

    /// The rows at each cut: those of the slices on either side, so that the straight edges between cuts hold both.
    std::vector<Extent> Corners(const std::vector<int>& cuts) const {
        std::vector<Extent> corners(cuts.size());
        for (std::size_t slice = 0; slice + 1 < cuts.size(); ++slice) {
            const Extent rows = Slice(cuts[slice], cuts[slice + 1]);
            corners[slice] = corners[slice] | rows;
            corners[slice + 1] = corners[slice + 1] | rows;
        }
        return corners;
    }

    /// In square pixels, or none where a cut would have no rows.
    std::optional<double> Area(const std::vector<int>& cuts) const {
        const std::vector<Extent> corners = Corners(cuts);
        if (std::ranges::any_of(corners, &Extent::IsEmpty))
            return std::nullopt;
        double area = 0;
        for (std::size_t slice = 0; slice + 1 < cuts.size(); ++slice)
            area += (cuts[slice + 1] - cuts[slice]) * (corners[slice].Height() + corners[slice + 1].Height()) / 2.0;
        return area;
    }

private:
    std::vector<Extent> _columns;
};

/// The cuts less the one that adds the least area, with the area then.
std::pair<std::vector<int>, double> CheapestMerge(const Band& band, const std::vector<int>& cuts) {
    std::pair<std::vector<int>, double> best{{}, INFINITY};
    for (std::size_t cut = 1; cut + 1 < cuts.size(); ++cut) {
        std::vector<int> merged = cuts;
        merged.erase(merged.begin() + std::ptrdiff_t(cut));
        if (const auto area = band.Area(merged); area && *area < best.second)
            best = {std::move(merged), *area};
    }
    return best;
}

/// Narrow slices from `left` to `right`, none of them next to another with nothing in it, which would leave a cut
/// without rows.
std::vector<int> FinestCuts(const Band& band, int left, int right) {
    std::vector<int> cuts;
    const int slices = std::min(FinestSlices, std::max(1, (right - left) / CutStep));
    for (int slice = 0; slice <= slices; ++slice)
        cuts.push_back(left + (right - left) * slice / slices);
    for (std::size_t cut = 1; cut + 1 < cuts.size();) {
        if (band.Slice(cuts[cut - 1], cuts[cut]).IsEmpty() && band.Slice(cuts[cut], cuts[cut + 1]).IsEmpty())
            cuts.erase(cuts.begin() + std::ptrdiff_t(cut));
        else
            ++cut;
    }
    return cuts;
}

/// Joins slices side by side while a cut spares less than its triangles cost, which finds a slope or a sag that no
/// single cut of a whole rectangle would.
std::vector<int> JoinedCuts(const Band& band, std::vector<int> cuts, float density) {
    double area = *band.Area(cuts);
    const double spared = 2 * SparedPerTriangle * density * density;
    while (cuts.size() > 2) {
        auto [merged, mergedArea] = CheapestMerge(band, cuts);
        if (mergedArea - area >= spared && cuts.size() <= MostSlices + 1)
            break;
        cuts = std::move(merged);
        area = mergedArea;
    }
    return cuts;
}

} // namespace

std::vector<OutlinePoint> FindOutline(const Bitmap& picture, float density) {
    const std::vector<Extent> columns = ColumnExtents(picture);
    const auto seen = [](const Extent& column) { return !column.IsEmpty(); };
    const auto first = std::ranges::find_if(columns, seen);
    if (first == columns.end())
        return {};
    const auto last = std::ranges::find_if(columns.rbegin(), columns.rend(), seen);
    const Band band(columns);
    const int left = int(first - columns.begin());
    const int right = int(columns.rend() - last);
    const std::vector<int> cuts = JoinedCuts(band, FinestCuts(band, left, right), density);
    const double area = *band.Area(cuts);
    const float width = float(picture.Width());
    const float height = float(picture.Height());
    if (area >= double(width) * height)
        return {};
    std::vector<OutlinePoint> outline;
    for (std::size_t index = 0; const Extent& rows : band.Corners(cuts))
        outline.push_back(
            {float(cuts[index++]) / width, 1 - float(rows.Bottom + 1) / height, 1 - float(rows.Top) / height});
    return outline;
}

} // namespace cinderline::atlas
