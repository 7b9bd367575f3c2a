#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace cinderline {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int PixelBytes = sizeof(Pixel);

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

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
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, Borrow(picture).get(), nullptr) != 0) {
        Fail(file);
    }
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Borrow(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail(file);
    }
}

} // namespace cinderline
