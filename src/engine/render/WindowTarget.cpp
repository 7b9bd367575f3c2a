/*
 * Draws batches through an SDL renderer that is asked for vsync. Draw gets each texture's copy
 * from Uploaded, which makes or refreshes it only when its revision or the wanted detail has
 * changed. Present shows the frame, counts it and drops copies long unused. Capture has to come
 * before Present, while the drawn frame is still there to read.
 */
#include "engine/render/WindowTarget.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace cinderline {
namespace {

/// About half a minute: long enough for raiders between two waves, short enough to shed the last landscape.
constexpr std::uint64_t FramesKeptUnused = 1800;
/// Down to a quarter of the drawn detail at the most, for a very small window.
constexpr int MostHalvings = 2;

SDL_BlendMode ToSdl(Blend blend) {
    if (blend == Blend::Opaque) {
        return SDL_BLENDMODE_NONE;
    }
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

void WindowTarget::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void WindowTarget::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

WindowTarget::WindowTarget(SDL_Window* window) : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!_renderer) {
        throw std::runtime_error(fmt::format("Cannot draw into the window: {}", SDL_GetError()));
    }
    SDL_RendererInfo info{};
    // Also matches the OpenGL ES renderers, whose names begin the same way.
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0 && std::string_view(info.name).starts_with("opengl"))
        _glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

Vec2 WindowTarget::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {width, height};
}

void WindowTarget::Clear(Pixel color) {
    SDL_SetRenderDrawColor(_renderer.get(), color.R, color.G, color.B, color.A);
    SDL_RenderClear(_renderer.get());
}

void WindowTarget::Draw(const Batch& batch) {
    SDL_Texture* texture = batch.Source ? Uploaded(*batch.Source) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, ToSdl(batch.Mode));
    } else {
        // Without a texture SDL takes the blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(_renderer.get(), ToSdl(batch.Mode));
    }
    const Vec2 clipSize = batch.Clip.Max - batch.Clip.Min;
    const SDL_Rect clip{int(batch.Clip.Min.x), int(batch.Clip.Min.y), int(clipSize.x), int(clipSize.y)};
    SDL_RenderSetClipRect(_renderer.get(), &clip);

    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int Stride = sizeof(Batch::Vertex);
    // The batch must have at least one vertex, since the arrays are passed as pointers into the
    // first one with the vertex size as stride.
    const Batch::Vertex& first = batch.Vertices.front();
    SDL_RenderGeometryRaw(_renderer.get(), texture, &first.Position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(&first.Tint), Stride, &first.Uv.x, Stride,
                          int(batch.Vertices.size()), batch.Indices.data(), int(batch.Indices.size()), sizeof(int));
}

void WindowTarget::Submit() {
    SDL_RenderFlush(_renderer.get());
    // The commands reach the driver above; it starts on them only when told.
    if (_glFlush)
        _glFlush();
}

void WindowTarget::Present() {
    SDL_RenderPresent(_renderer.get());
    ++_frame;
    // A copy last used in frame 100 goes when the count reaches 1901.
    std::erase_if(_uploads, [this](const auto& entry) { return _frame - entry.second.LastFrame > FramesKeptUnused; });
}

Picture WindowTarget::Capture() const {
    const Vec2 size = PixelSize();
    Picture picture(int(size.x), int(size.y));
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0),
                             picture.Width() * int(sizeof(Pixel))) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the window's pixels: {}", SDL_GetError()));
    }
    // The window shows no transparency, but the alpha read back may hold leftovers of blending.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y).A = 255;
    return picture;
}

int WindowTarget::Halvings(const Texture& texture) const {
    const float pixelsPerUnit = Letterbox(PixelSize()).PixelsPerUnit();
    int halvings = 0;
    // With 4 texels and 1.5 pixels per unit, a density of 2 is enough and 1 is not, so the picture
    // is halved once. A texture without a density starts at 0 and is never halved.
    for (float density = texture.TexelsPerUnit() / 2; density >= pixelsPerUnit && halvings < MostHalvings; density /= 2)
        ++halvings;
    return halvings;
}

SDL_Texture* WindowTarget::Uploaded(const Texture& texture) {
    Upload& upload = _uploads[texture.Id()];
    upload.LastFrame = _frame;
    const int halvings = Halvings(texture);
    if (upload.Copy && upload.Revision == texture.Revision() && upload.Halvings == halvings) {
        return upload.Copy.get();
    }
    // For a file texture this reads the PNG, so a window resized far enough to change the halvings
    // loads it again.
    std::shared_ptr<const Picture> pixels = texture.Pixels();
    for (int halved = 0; halved < halvings; ++halved)
        pixels = std::make_shared<const Picture>(pixels->Halved());
    // Another halving means another size, which needs a new SDL texture. A mere edit overwrites
    // the old one, which works because an edit must not resize the picture.
    if (upload.Halvings != halvings)
        upload.Copy.reset();
    // Set before the creation can throw; the copy is then still empty, so the next call tries
    // again.
    upload.Halvings = halvings;
    if (!upload.Copy) {
        upload.Copy.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            pixels->Width(), pixels->Height()));
        if (!upload.Copy) {
            throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
        }
        SDL_SetTextureScaleMode(upload.Copy.get(), SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(upload.Copy.get(), nullptr, pixels->Data(), pixels->Width() * int(sizeof(Pixel)));
    upload.Revision = texture.Revision();
    return upload.Copy.get();
}

} // namespace cinderline
