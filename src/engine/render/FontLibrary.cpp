/*
 * Measures characters in ems and draws them into shared texture pages through SDL_ttf. Each weight
 * has one font that stays at a large fixed size for measuring and another that is resized for each
 * glyph drawn. A new glyph is rendered, cut down to its ink, packed into a page and remembered
 * under its character, weight, size and outline. Advances are remembered too, and nothing is
 * dropped before the library itself goes.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <deque>
#include <map>
#include <stdexcept>

namespace cinderline {
namespace {

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Measures are taken at a size where rounding to pixels does not show.
constexpr int MeasuringEm = 1000;
constexpr int PageSide = 512;
constexpr int Gap = 1;
// White even where it is clear, so that filtering at a glyph's edge fades it without mixing in a
// darker colour.
constexpr Pixel ClearWhite{255, 255, 255, 0};

struct FontSystem {
    FontSystem() { TTF_Init(); }
    FontSystem(const FontSystem&) = delete;
    ~FontSystem() { TTF_Quit(); }
};

Font Open(const std::filesystem::path& file) {
    Font font(TTF_OpenFont(file.c_str(), MeasuringEm), TTF_CloseFont);
    if (!font) {
        throw std::runtime_error(fmt::format("{}: {} (is fonts-play installed?)", file.string(), TTF_GetError()));
    }
    // Hinting would bend outlines to the pixel grid, and drawn glyphs would no longer keep the
    // proportions measured at the large size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// The file is opened twice because drawing changes a font's size and outline, which would spoil
// the measures if both shared one.
struct Face {
    explicit Face(const std::filesystem::path& file) : Measuring(Open(file)), Drawing(Open(file)) {}

    Font Measuring;
    Font Drawing;
    std::map<char32_t, float> Advances;
};

struct Metrics {
    int Left = 0;
    int Top = 0;
    int Advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    // The zeros stand if SDL_ttf cannot measure the character.
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.Left, nullptr, nullptr, &metrics.Top, &metrics.Advance);
    return metrics;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and may exceed the width of the pixels, so the row is found by bytes
    // and only then read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return std::uint8_t(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    // A union with an empty rectangle gives the other one, so the first inked dot replaces this
    // start. Dots at (3, 2) and (5, 7) give x 3, y 2, width 3 and height 6; a surface without ink
    // leaves it empty.
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (const SDL_Rect dot{x, y, 1, 1}; AlphaAt(surface, x, y) != 0) {
                SDL_UnionRect(&ink, &dot, &ink);
            }
        }
    }
    return ink;
}

/// Textures filled with glyphs, row by row.
class GlyphPages {
public:
    /// Copies the ink with a clear rim round it, so that its edges filter softly.
    SpriteInfo Add(const SDL_Surface& surface, const SDL_Rect& ink) {
        // The rim is part of the glyph's size: ink of 10 by 14 takes up 12 by 16. Only alpha is
        // copied below, as the page is white already.
        const int width = ink.w + 2 * Gap;
        const int height = ink.h + 2 * Gap;
        MakeRoom(width, height);
        Picture& page = _pages.back().Edit();
        for (int y = 0; y < ink.h; ++y) {
            for (int x = 0; x < ink.w; ++x) {
                page.At(_left + Gap + x, _top + Gap + y).A = AlphaAt(surface, ink.x + x, ink.y + y);
            }
        }
        SpriteInfo glyph;
        glyph.Page = &_pages.back();
        glyph.Size = Vec2(width, height);
        glyph.Pixels = {Vec2(_left, _top), Vec2(_left, _top) + glyph.Size};
        _left += width;
        _bottom = std::max(_bottom, _top + height);
        return glyph;
    }

private:
    void MakeRoom(int width, int height) {
        // A glyph 20 wide at left 500 would end at 520, past 512, so it starts a new row below the
        // tallest glyph of this one.
        if (_left + width > PageSide) {
            _left = 0;
            _top = _bottom;
        }
        // Only the last page is ever filled; whatever room an earlier one had left stays unused. A
        // glyph 600 wide and 40 high gets a page of 600 by 512, and the next glyph goes in a row
        // below it.
        if (_pages.empty() || width > PageSide || _top + height > PageSide) {
            _pages.emplace_back(Picture(std::max(width, PageSide), std::max(height, PageSide), ClearWhite));
            _left = _top = _bottom = 0;
        }
    }

    // Sprites point at their pages, and a deque leaves its elements in place when it grows at the
    // end, where a vector would move them.
    std::deque<Texture> _pages;
    int _left = 0;
    int _top = 0;
    int _bottom = 0;
};

} // namespace

struct FontLibrary::State {
    explicit State(const std::filesystem::path& folder)
        : Regular(folder / "Play-Regular.ttf"), Bold(folder / "Play-Bold.ttf") {}

    Face& FaceOf(FontWeight weight) { return weight == FontWeight::Bold ? Bold : Regular; }

    SpriteInfo Draw(char32_t character, TTF_Font* font, int emPixels, int outlinePixels) {
        // The font still has the outline of the glyph drawn before, and the metrics must be those
        // of the plain character.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, emPixels);
        const Metrics metrics = MetricsOf(font, character);
        // SDL_ttf moves the pen right and down by whatever sticks out of the line's box.
        const int penX = std::max(-metrics.Left, 0) + outlinePixels;
        const int penY = std::max(TTF_FontAscent(font), metrics.Top) + outlinePixels;
        TTF_SetFontOutline(font, outlinePixels);
        const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
        // A failed rendering ends here as well as a blank character, and the sprite without a page
        // is remembered, so neither is tried again.
        if (SDL_RectEmpty(&ink)) {
            return {};
        }
        SpriteInfo glyph = Pages.Add(*surface, ink);
        // The pivot counts from the left and up from the bottom, rim included. With the pen at (2,
        // 22) and ink at (1, 5) that is 20 high, it is 2 from the left and 5 + 20 + 1 - 22 = 4
        // from the bottom.
        glyph.Pivot = Vec2(penX - ink.x + Gap, ink.y + ink.h + Gap - penY);
        return glyph;
    }

    // The order of these members matters: SDL_ttf starts before the faces open their fonts and
    // quits after they have closed them, and CapitalHeight needs Regular to be open.
    FontSystem System;
    Face Regular;
    Face Bold;
    GlyphPages Pages;
    std::map<std::tuple<char32_t, FontWeight, int, int>, SpriteInfo> Glyphs;
    float CapitalHeight = float(MetricsOf(Regular.Measuring.get(), U'H').Top) / MeasuringEm;
};

FontLibrary::FontLibrary(const std::filesystem::path& folder) : _state(std::make_unique<State>(folder)) {}

FontLibrary::~FontLibrary() = default;

float FontLibrary::LineHeight() const {
    // The regular face sets the line height for both weights.
    return float(TTF_FontLineSkip(_state->Regular.Measuring.get())) / MeasuringEm;
}

float FontLibrary::CapitalHeight() const {
    return _state->CapitalHeight;
}

float FontLibrary::Advance(char32_t character, FontWeight weight) {
    Face& face = _state->FaceOf(weight);
    // One lookup both finds and reserves the entry, which is measured only when new.
    const auto [advance, isNew] = face.Advances.try_emplace(character);
    if (isNew) {
        advance->second = float(MetricsOf(face.Measuring.get(), character).Advance) / MeasuringEm;
    }
    return advance->second;
}

float FontLibrary::Kerning(char32_t before, char32_t after, FontWeight weight) {
    return float(TTF_GetFontKerningSizeGlyphs32(_state->FaceOf(weight).Measuring.get(), before, after)) / MeasuringEm;
}

Sprite FontLibrary::Glyph(char32_t character, FontWeight weight, int emPixels, int outlinePixels) {
    const auto [glyph, isNew] = _state->Glyphs.try_emplace({character, weight, emPixels, outlinePixels});
    if (isNew) {
        glyph->second = _state->Draw(character, _state->FaceOf(weight).Drawing.get(), emPixels, outlinePixels);
    }
    return glyph->second.Page ? Sprite(glyph->second) : Sprite();
}

} // namespace cinderline
