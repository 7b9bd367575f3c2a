#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string_view>

namespace cinderline {

class Value;

struct TextStyle {
    float Size = 32;
    bool Bold = false;
    cinderline::Color Color;
    /// Thickness in units.
    float Outline = 0;
    cinderline::Color OutlineColor{0, 0, 0, 1};
    /// Offset in units; zero is no shadow.
    Vec2 Shadow{};
    cinderline::Color ShadowColor{0, 0, 0, 0.5f};
    float LineSpacing = 1;

    /// One of the theme's "textStyles".
    static TextStyle Named(std::string_view name);
};

/// The name of a style of the theme, or an object with the style's fields.
void Read(const Value& value, TextStyle& style);

} // namespace cinderline
