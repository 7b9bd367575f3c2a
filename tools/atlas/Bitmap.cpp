/*
 * Holds pictures as RGBA bytes and moves them to and from image files through SDL surfaces. The
 * pixels lie row after row in one vector with no padding, so a whole picture is copied or lent to
 * SDL in one piece. A file that can't be read or written ends in an exception that names it.
 */
#include "Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace cinderline::atlas {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr std::size_t Alpha = 3;
constexpr int PixelBytes = sizeof(Bitmap::Pixel);

} // namespace

// The index of column 0 in the row past the last is also the pixel count: 4 by 3 gives 12. IndexOf
// reads _width, so that member must be initialised before _pixels.
Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(IndexOf(0, height)) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A failed read passes on as null, so one check covers both steps.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
    Bitmap bitmap(rgba->w, rgba->h);
    std::memcpy(bitmap._pixels.data(), rgba->pixels, bitmap._pixels.size() * sizeof(Pixel));
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) {
    // The surface borrows the vector's memory, and freeing it leaves the pixels in place.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(_pixels.data(), _width, _height, PixelBytes * 8,
                                                             _width * PixelBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(_pixels, [](const Pixel& pixel) { return pixel[Alpha] == UINT8_MAX; });
}

void Bitmap::BleedColors() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Pixel& pixel = _pixels[IndexOf(x, y)];
            if (pixel[Alpha] != 0) {
                continue;
            }
            Pixel strongest{};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _width - 1); ++column) {
                    const Pixel& neighbour = _pixels[IndexOf(column, row)];
                    strongest = neighbour[Alpha] > strongest[Alpha] ? neighbour : strongest;
                }
            }
            // Alpha returns to 0, so a pixel filled here doesn't count as visible for the next one
            // and colour spreads by one pixel only. Without a visible neighbour the pixel becomes
            // all zeros.
            pixel = strongest;
            pixel[Alpha] = 0;
        }
    }
}

void Bitmap::Paste(const Bitmap& picture, int left, int top, int margin) {
    for (int y = -margin; y < picture._height + margin; ++y) {
        // With a margin of 2, a picture 10 wide reads columns 0, 0, 0, 1 and so on to 9, 9, 9. The
        // caller must leave that margin free around the spot.
        const int row = std::clamp(y, 0, picture._height - 1);
        for (int x = -margin; x < picture._width + margin; ++x) {
            const int column = std::clamp(x, 0, picture._width - 1);
            _pixels[IndexOf(left + x, top + y)] = picture._pixels[picture.IndexOf(column, row)];
        }
    }
}

} // namespace cinderline::atlas
