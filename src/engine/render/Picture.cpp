/*
 * Moves pictures between memory and PNG files through SDL, and makes half-size copies. Loading and
 * saving both wrap the picture's own pixels in an SDL surface, so SDL writes into them or reads
 * from them directly. When either fails, an exception carries the file's path and SDL's last
 * error.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace cinderline {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int PixelBytes = sizeof(Pixel);

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

// The surface does not own the pixels, so the picture must outlive it and keep its size. The cast
// only satisfies SDL's signature; SavePng merely reads through it.
Surface Borrow(const Picture& picture) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Data()), picture.Width(), picture.Height(),
                                               PixelBytes * 8, picture.Width() * PixelBytes, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Picture::Picture(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), fill) {}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) {
        Fail(file);
    }
    Picture picture(loaded->w, loaded->h);
    // Without blending the blit copies alpha as it is. Otherwise half-clear colours would be
    // darkened against the new picture's clear black.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, Borrow(picture).get(), nullptr) != 0) {
        Fail(file);
    }
    return picture;
}

Picture Picture::Halved() const {
    Picture half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            // Colours are weighed by their cover, so that a clear pixel's colour does not tint its neighbours.
            unsigned red = 0;
            unsigned green = 0;
            unsigned blue = 0;
            unsigned alpha = 0;
            // At an odd size the last row or column counts twice: width 5 gives 3, and x = 2 reads
            // column 4 both times.
            for (const int row : {2 * y, std::min(2 * y + 1, _height - 1)}) {
                for (const int column : {2 * x, std::min(2 * x + 1, _width - 1)}) {
                    const Pixel& pixel = At(column, row);
                    // The added one keeps the divisor at 4 or more, even when all four pixels are
                    // clear.
                    const unsigned weight = pixel.A + 1U;
                    red += pixel.R * weight;
                    green += pixel.G * weight;
                    blue += pixel.B * weight;
                    alpha += weight;
                }
            }
            const auto mean = [alpha](unsigned sum) { return std::uint8_t((sum + alpha / 2) / alpha); };
            // Takes off the four added ones and rounds: alphas 255, 255, 0 and 0 sum to 514, which
            // gives 128.
            half.At(x, y) = {mean(red), mean(green), mean(blue), std::uint8_t((alpha - 4 + 2) / 4)};
        }
    }
    return half;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Borrow(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail(file);
    }
}

} // namespace cinderline
