#include "engine/render/WindowTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace cinderline {
namespace {

constexpr Vec2 Size{192, 108};

/// A window that SDL draws in memory, with its own software renderer.
struct HiddenWindow {
    HiddenWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
        Handle = SDL_CreateWindow("test", 0, 0, int(Size.x), int(Size.y), SDL_WINDOW_HIDDEN);
        if (!Handle)
            throw std::runtime_error(SDL_GetError());
    }
    ~HiddenWindow() {
        SDL_DestroyWindow(Handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Picture Read() const {
        Picture picture(int(Size.x), int(Size.y));
        SDL_RenderReadPixels(SDL_GetRenderer(Handle), nullptr, SDL_PIXELFORMAT_RGBA32,
                             const_cast<Pixel*>(picture.Data()), picture.Width() * int(sizeof(Pixel)));
        return picture;
    }

    SDL_Window* Handle;
};

/// Flat shapes in each blend, a clip and a texture drawn without stretching: the same in both targets.
void DrawScene(DrawTarget& target, const Texture& checks) {
    Painter painter(target);
    painter.FillRect(Rect::Around({-500, 0}, {600, 600}), {}, {1, 0, 0, 1});
    painter.FillRect(Rect::Around({-300, 0}, {600, 300}), {}, {0, 0, 1, 0.5f});
    painter.DrawSprite({}, Rect::Around({300, 200}, {400, 400}), {}, {0, 1, 0, 1}, Blend::Additive);
    painter.DrawSprite({}, Rect::Around({300, 200}, {400, 400}), {}, {1, 0, 0, 1}, Blend::Additive);
    painter.PushClip(Rect::Around({300, -300}, {200, 200}));
    painter.FillRect(Rect::Around({300, -300}, {800, 800}), {}, {1, 1, 1, 1});
    painter.PopClip();
    const SpriteInfo whole{.Page = &checks, .Pixels = {{0, 0}, {4, 4}}, .Size = {4, 4}};
    painter.DrawSprite(Sprite(whole), Rect::Around({700, -300}, {40, 40}), {}, {1, 1, 1, 1});
    painter.Flush();
}

TEST(WindowTargetTest, DrawsWhatTheSoftwareTargetDraws) {
    const HiddenWindow window;
    Picture pattern(4, 4, {255, 255, 0, 255});
    pattern.At(0, 0) = pattern.At(3, 3) = {0, 255, 255, 255};
    const Texture checks(pattern);

    WindowTarget shown(window.Handle);
    ASSERT_EQ(shown.PixelSize(), Size);
    DrawScene(shown, checks);
    SoftwareTarget expected(Size);
    DrawScene(expected, checks);

    const Picture drawn = window.Read();
    int differing = 0;
    for (int y = 0; y < int(Size.y); ++y) {
        for (int x = 0; x < int(Size.x); ++x) {
            const Pixel a = drawn.At(x, y), b = expected.Result().At(x, y);
            const int difference = std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
            differing += difference > 6;
        }
    }
    // Edges may fall on either side of a pixel.
    EXPECT_LT(differing, int(Size.x * Size.y) / 50);
    EXPECT_EQ(drawn.At(30, 54), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(drawn.At(96 + 30, 34).G, 255) << "additive";
}

/// A page of one-pixel stripes, black and white, read back where it is drawn pixel for pixel.
Picture StripesAsDrawn(WindowTarget& shown, const HiddenWindow& window, const Texture& page) {
    const float unitsPerPixel = 1 / Letterbox(Size).PixelsPerUnit();
    Painter painter(shown);
    const SpriteInfo whole{.Page = &page, .Pixels = {{0, 0}, {8, 8}}, .Size = {8, 8}};
    painter.DrawSprite(Sprite(whole), Rect::Around({}, Vec2{8 * unitsPerPixel}), {}, {1, 1, 1, 1});
    painter.Flush();
    return window.Read();
}

TEST(WindowTargetTest, APageOfFinerDetailThanTheWindowShowsGoesSmaller) {
    const HiddenWindow window;
    Picture stripes(8, 8, {0, 0, 0, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; x += 2)
            stripes.At(x, y) = {255, 255, 255, 255};
    const std::filesystem::path file = testing::TempDir() + "stripes.png";
    stripes.SavePng(file);
    WindowTarget shown(window.Handle);

    const Texture inMemory(stripes);
    const Picture sharp = StripesAsDrawn(shown, window, inMemory);
    EXPECT_NE(sharp.At(92, 54).R, sharp.At(93, 54).R) << "pixels made in memory are shown as they are";

    // Ten pixels a unit, where the window shows a tenth of a pixel: a quarter of the page tells the same.
    const Texture dense(file, 8, 8, 10);
    const Picture blended = StripesAsDrawn(shown, window, dense);
    for (const int x : {92, 93, 94, 95})
        EXPECT_NEAR(blended.At(x, 54).R, 128, 2) << "at " << x;
    std::filesystem::remove(file);
}

TEST(WindowTargetTest, APictureHalvedWeighsItsColoursByTheirCover) {
    Picture picture(3, 1, {0, 255, 0, 0});
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(2, 0) = {0, 0, 255, 255};
    const Picture half = picture.Halved();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // Red covers its clear green neighbour, which hardly tints it; the odd column stands for itself.
    EXPECT_EQ(half.At(0, 0), (Pixel{254, 1, 0, 128}));
    EXPECT_EQ(half.At(1, 0), (Pixel{0, 0, 255, 255}));
}

} // namespace
} // namespace cinderline
