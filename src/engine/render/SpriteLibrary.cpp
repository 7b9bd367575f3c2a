/*
 * Builds the table of sprites from the art folder's index, and finds on request which parts of a
 * sprite are covered. For each atlas the constructor first measures how densely its pages are
 * used, then adds the pages, and last reads the sprites, which point to them. Sprites handed out
 * point into this library in turn, so it must outlive them. SolidPoints reads a page's pixels and
 * keeps its answer under the sprite's name.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/content/Fields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cinderline {
namespace {

constexpr int MaskCells = 48;
constexpr std::uint8_t SolidAlpha = 128;

template <class T>
T Member(const Value& object, std::string_view name) {
    T member{};
    Fields(object).Required(name, member);
    return member;
}

/// Each point as [across, bottom, top].
std::vector<OutlinePoint> ReadOutline(const std::string& name, const Value& entry) {
    std::vector<std::vector<float>> points;
    Fields fields(entry);
    fields("outline", points);
    std::vector<OutlinePoint> outline;
    for (const auto& point : points) {
        // The size is tested first, so that the other tests may index the point. Places must
        // strictly grow: a second point at 0.5 is refused.
        if (point.size() != 3 || point[1] > point[2] || (!outline.empty() && point[0] <= outline.back().Across))
            throw std::runtime_error(name + ": each point of an outline is a place further across, a bottom and a top");
        outline.push_back({point[0], point[1], point[2]});
    }
    // A single point spans no width. An empty outline passes, and stands for the rectangle.
    if (outline.size() == 1)
        throw std::runtime_error(name + ": an outline has two points at least");
    return outline;
}

SpriteInfo ReadSprite(const std::string& name, const Value& entry, const Texture& page) {
    const auto pixels = Member<std::vector<float>>(entry, "pixels");
    const auto border = Member<std::vector<float>>(entry, "border");
    const Vec2 corner{pixels.at(0), pixels.at(1)};
    // The index gives a corner and a size: pixels of 10, 20, 30, 40 become the rectangle from (10,
    // 20) to (40, 60). A list that is too short throws in at().
    return {.Name = name,
            .Page = &page,
            .Pixels = {corner, corner + Vec2{pixels.at(2), pixels.at(3)}},
            .Size = Member<Vec2>(entry, "size"),
            .Pivot = Member<Vec2>(entry, "pivot"),
            .Border = {border.at(0), border.at(1), border.at(2), border.at(3)},
            .IsOpaque = Member<bool>(entry, "opaque"),
            .Outline = ReadOutline(name, entry)};
}

/// For each page, the fewest pixels that any of its sprites spends on a unit.
std::vector<float> PageDensities(const Value& sprites, std::size_t pages) {
    // Infinity lets the first sprite's density win whatever it is.
    std::vector<float> densities(pages, INFINITY);
    for (const auto& [name, entry] : sprites.Members()) {
        const auto pixels = Member<std::vector<float>>(entry, "pixels");
        const auto size = Member<Vec2>(entry, "size");
        float& density = densities.at(std::size_t(Member<int>(entry, "page")));
        // Both directions count: 64 pixels over 32 units give 2, 30 over 20 give 1.5, and 1.5 is
        // kept.
        if (size.x > 0)
            density = std::min(density, pixels.at(2) / size.x);
        if (size.y > 0)
            density = std::min(density, pixels.at(3) / size.y);
    }
    // A page on which no sprite had a size to measure gets 0 instead of infinity.
    for (float& density : densities)
        density = std::isfinite(density) ? density : 0;
    return densities;
}

} // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& artFolder) {
    const std::filesystem::path index = artFolder / "index.json";
    for (const auto& [folder, atlas] : Value::Load(index, index.string()).Members()) {
        // The index numbers pages within their own atlas, while _pages holds those of all atlases
        // in a row. With 3 pages there already, page 1 is _pages[4].
        const std::size_t firstPage = _pages.size();
        const Value sprites = atlas.Find("sprites").value();
        const std::vector<Value> pages = atlas.Find("pages").value().Items();
        const std::vector<float> densities = PageDensities(sprites, pages.size());
        for (std::size_t index = 0; const Value& page : pages) {
            const auto size = Member<Vec2>(page, "size");
            // Sprites keep pointers to their pages, which a deque leaves valid as it grows at the
            // end; a vector would move them.
            _pages.emplace_back(artFolder / Member<std::string>(page, "file"), int(size.x), int(size.y),
                                densities[index++]);
        }
        // A name that comes again in a later atlas replaces the earlier sprite.
        for (const auto& [name, entry] : sprites.Members())
            _sprites[name] = ReadSprite(name, entry, _pages.at(firstPage + Member<int>(entry, "page")));
    }
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : Sprite(found->second);
}

const std::vector<Vec2>& SpriteLibrary::SolidPoints(Sprite sprite) {
    // The entry is made before any work, so later calls return it at once, even if it stayed
    // empty. References to it hold as other sprites are added.
    const auto [entry, isNew] = _solidPoints.try_emplace(sprite.Name());
    if (isNew && sprite) {
        const SpriteInfo& info = sprite.Info();
        const auto page = info.Page->Pixels();
        for (int cell = 0; cell < MaskCells * MaskCells; ++cell) {
            // Cells run row by row from the top left. Cell 49 is column 1 of row 1, with a share
            // of 1.5 / 48 = 0.03125 both ways, and yields the point (-0.46875, 0.46875).
            const Vec2 share = (Vec2(cell % MaskCells, cell / MaskCells) + 0.5f) / float(MaskCells);
            const Vec2 pixel = info.Pixels.Min + info.Pixels.Size() * share;
            // The one pixel under the cell's middle decides for the whole cell.
            if (page->At(int(pixel.x), int(pixel.y)).A >= SolidAlpha)
                entry->second.emplace_back(share.x - 0.5f, 0.5f - share.y);
        }
    }
    return entry->second;
}

} // namespace cinderline
