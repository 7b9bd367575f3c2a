/*
 * Rasterises triangles into a picture in memory. Draw takes a batch's indices in threes, and Fill
 * tests the centre of each pixel in the triangle's clipped bounding box against its three edges.
 * The areas from that test also weigh the corners' tints and texture places. The resulting colour
 * is blended with what is already there, so the order of draws matters. Pictures of textures are
 * kept by id from their first use on.
 */
#include "engine/render/SoftwareTarget.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace cinderline {
namespace {

using Channels = glm::vec4;
using Triangle = std::array<Batch::Vertex, 3>;

constexpr float Full = 255;
constexpr Pixel Black{0, 0, 0, 255};
/// Corners snap to this fraction of a pixel, so that edge tests are exact and neighbours neither gap nor overlap.
constexpr std::int64_t Subpixels = 256;

Channels ChannelsOf(Pixel pixel) {
    return {pixel.R, pixel.G, pixel.B, pixel.A};
}

Channels Sample(const Picture& texture, Vec2 uv) {
    // Texel centres lie at halves, hence the half taken off: across 4 texels a uv of 0.5 gives
    // 1.5, an even mix of columns 1 and 2. Clamping extends the rim outwards.
    const float x = std::clamp(uv.x * float(texture.Width()) - 0.5f, 0.0f, float(texture.Width() - 1));
    const float y = std::clamp(uv.y * float(texture.Height()) - 0.5f, 0.0f, float(texture.Height() - 1));
    const int left = int(x);
    const int top = int(y);
    const auto across = [&](int row) {
        const int right = std::min(left + 1, texture.Width() - 1);
        return glm::mix(ChannelsOf(texture.At(left, row)), ChannelsOf(texture.At(right, row)), x - float(left));
    };
    return glm::mix(across(top), across(std::min(top + 1, texture.Height() - 1)), y - float(top));
}

void Put(Pixel& pixel, Channels color, Blend blend) {
    // Opaque ignores the colour's alpha. Additive still scales the colour by it, but keeps all of
    // what was there.
    const float alpha = blend == Blend::Opaque ? 1 : color.a / Full;
    const float kept = blend == Blend::Additive ? 1 : 1 - alpha;
    const Channels mixed = color * alpha + ChannelsOf(pixel) * kept;
    // Rounds to the nearest, and caps sums that additive blending takes past 255.
    const auto byte = [](float channel) { return std::uint8_t(std::min(channel + 0.5f, Full)); };
    pixel = {byte(mixed.r), byte(mixed.g), byte(mixed.b), Black.A};
}

// A directed side of a triangle, in whole subpixels. Two triangles that share a side run along it
// in opposite directions once their corners are in the same order, which is what lets Admits give
// a pixel on it to just one.
class Edge {
public:
    Edge(Vec2 from, Vec2 to) : _x(Snap(from.x)), _y(Snap(from.y)), _dx(Snap(to.x) - _x), _dy(Snap(to.y) - _y) {}

    /// Twice the area between the edge and a pixel's centre; positive on the inner side.
    std::int64_t AreaTo(int x, int y) const {
        return _dx * (y * Subpixels + Subpixels / 2 - _y) - _dy * (x * Subpixels + Subpixels / 2 - _x);
    }

    /// A pixel exactly on an edge belongs to only one of the two triangles that share it.
    bool Admits(std::int64_t area) const { return area > 0 || (area == 0 && (_dy < 0 || (_dy == 0 && _dx > 0))); }

private:
    static std::int64_t Snap(float pixels) { return std::llround(double(pixels) * Subpixels); }

    std::int64_t _x, _y, _dx, _dy;
};

void Fill(Picture& picture, Triangle corners, const Picture* texture, const Batch& batch) {
    auto& [a, b, c] = corners;
    const Vec2 toB = b.Position - a.Position;
    const Vec2 toC = c.Position - a.Position;
    // Puts the corners in the order that makes the inner side positive for all three edges.
    // Triangles are therefore drawn whichever way they wind.
    if (toB.x * toC.y < toB.y * toC.x) {
        std::swap(b, c);
    }
    // Each edge is named for the corner opposite, since its area as a share of the whole is that
    // corner's weight.
    const Edge facingA(b.Position, c.Position), facingB(c.Position, a.Position), facingC(a.Position, b.Position);
    // The clip must lie within the picture, because At checks no bounds.
    const auto clip = [&](Vec2 point) { return glm::ivec2(glm::clamp(point, batch.Clip.Min, batch.Clip.Max)); };
    const glm::ivec2 first = clip(glm::min(a.Position, glm::min(b.Position, c.Position)));
    // Rounded up because the end is exclusive: a triangle reaching to 7.6 must still have pixel 7
    // tested.
    const glm::ivec2 end = clip(glm::ceil(glm::max(a.Position, glm::max(b.Position, c.Position))));

    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const std::int64_t areaA = facingA.AreaTo(x, y), areaB = facingB.AreaTo(x, y), areaC = facingC.AreaTo(x, y);
            if (!facingA.Admits(areaA) || !facingB.Admits(areaB) || !facingC.Admits(areaC)) {
                continue;
            }
            // The sum cannot be zero here. In a triangle without area the three edges cancel out,
            // so at least one of them refuses the pixel.
            const auto mix = [&, whole = float(areaA + areaB + areaC)](auto atA, auto atB, auto atC) {
                return atA + (atB - atA) * (float(areaB) / whole) + (atC - atA) * (float(areaC) / whole);
            };
            Channels color = mix(ChannelsOf(a.Tint), ChannelsOf(b.Tint), ChannelsOf(c.Tint));
            if (texture) {
                // Both factors run to 255, so one division brings the product back into range; a
                // white tint leaves the texture as it is.
                color *= Sample(*texture, mix(a.Uv, b.Uv, c.Uv)) / Full;
            }
            Put(picture.At(x, y), color, batch.Mode);
        }
    }
}

} // namespace

SoftwareTarget::SoftwareTarget(Vec2 pixelSize) : _picture(int(pixelSize.x), int(pixelSize.y), Black) {}

Vec2 SoftwareTarget::PixelSize() const {
    return {_picture.Width(), _picture.Height()};
}

void SoftwareTarget::Clear(Pixel color) {
    _picture = Picture(_picture.Width(), _picture.Height(), color);
}

void SoftwareTarget::Draw(const Batch& batch) {
    const Picture* texture = PixelsOf(batch.Source);
    // One or two indices left over at the end draw nothing.
    for (std::size_t first = 0; first + 2 < batch.Indices.size(); first += 3) {
        const auto corner = [&](std::size_t n) { return batch.Vertices[std::size_t(batch.Indices[first + n])]; };
        Fill(_picture, {corner(0), corner(1), corner(2)}, texture, batch);
    }
}

const Picture* SoftwareTarget::PixelsOf(const Texture* texture) {
    if (!texture) {
        return nullptr;
    }
    std::shared_ptr<const Picture>& pixels = _textures[texture->Id()];
    if (!pixels) {
        pixels = texture->Pixels();
    }
    return pixels.get();
}

} // namespace cinderline
