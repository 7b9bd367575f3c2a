#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace cinderline {

/// UTF-8 text with its tags worked out: <sprite=N> (of the theme's "inlineSprites"), and <color=c>, <b>, <u> and
/// <link=id> with their closing tags. Anything else in angle brackets is ordinary text.
struct RichText {
    struct Symbol {
        char32_t Character = 0;
        /// Shown in place of a character.
        Sprite Icon;
        std::optional<Color> Tint;
        bool Bold = false;
        bool Underlined = false;
        /// Index into Links.
        std::optional<std::size_t> Link;
    };

    std::vector<Symbol> Symbols;
    std::vector<std::string> Links;
    std::string Plain;

    static RichText Parse(std::string_view markup);
};

} // namespace cinderline
