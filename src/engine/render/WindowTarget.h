#pragma once

#include "engine/render/DrawTarget.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace cinderline {

/// Draws into a window. Textures go to the graphics card when first drawn and leave it when long unused. A page of
/// drawings goes at a half, a quarter, ... of its size where the window is so small that it would still have a pixel of
/// it for each pixel drawn: the same picture, with less to read for every pixel.
class WindowTarget final : public DrawTarget {
public:
    explicit WindowTarget(SDL_Window* window);

    Vec2 PixelSize() const override;
    void Clear(Pixel color) override;
    void Draw(const Batch& batch) override;
    void Submit() override;
    void Present();
    /// What has been drawn since the last present, opaque.
    Picture Capture() const;

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    struct Upload {
        std::unique_ptr<SDL_Texture, Release> Copy;
        std::uint64_t Revision = 0;
        /// How many times it was halved.
        int Halvings = 0;
        std::uint64_t LastFrame = 0;
    };

    SDL_Texture* Uploaded(const Texture& texture);
    int Halvings(const Texture& texture) const;

    std::unique_ptr<SDL_Renderer, Release> _renderer;
    std::unordered_map<std::uint64_t, Upload> _uploads;
    std::uint64_t _frame = 0;
    /// Where SDL draws through OpenGL: its call that sets the driver to work on the commands it has.
    void (*_glFlush)() = nullptr;
};

} // namespace cinderline
