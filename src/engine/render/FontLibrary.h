#pragma once

#include "engine/render/Sprite.h"

namespace cinderline {

enum class FontWeight { Regular, Bold };

/// The game's typeface: its measures, in ems and the same on every display, and a cache of drawn glyphs.
class FontLibrary {
public:
    /// `folder` holds Play-Regular.ttf and Play-Bold.ttf.
    explicit FontLibrary(const std::filesystem::path& folder = "/usr/share/fonts/truetype/play");
    ~FontLibrary();

    float LineHeight() const;
    float CapitalHeight() const;
    float Advance(char32_t character, FontWeight weight);
    float Kerning(char32_t before, char32_t after, FontWeight weight);

    /// A white glyph, fattened by `outlinePixels`. Its size is in pixels and its pivot is the pen on the baseline.
    /// No sprite for a character without ink.
    Sprite Glyph(char32_t character, FontWeight weight, int emPixels, int outlinePixels);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace cinderline
