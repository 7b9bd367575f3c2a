#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/RichText.h"
#include "engine/render/TextStyle.h"

#include <optional>

namespace cinderline {

class Painter;

enum class TextAlign { Left, Center, Right };
CINDERLINE_ENUM_NAMES(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
CINDERLINE_ENUM_NAMES(TextVerticalAlign, Top, Middle, Bottom)

struct TextFormat {
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    /// Above 0, a text too large for its box shrinks, down to this size.
    float MinSize = 0;
};

/// A marked-up text (see RichText) set in a box. Needs the provided FontLibrary, but no display.
class TextLayout {
public:
    struct Placed {
        RichText::Symbol Symbol;
        /// On the baseline, at the symbol's left.
        Vec2 Pen{};
        float Advance = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view markup, const TextStyle& style, const Rect& box, const TextFormat& format = {});

    /// Of the text itself, which may be more or less than its box.
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    /// Without tags and inline sprites.
    const std::string& PlainText() const { return _text.Plain; }
    /// The id of the link at a point of the box's space.
    std::optional<std::string> LinkAt(Vec2 point) const;

    void Draw(Painter& painter, const Affine& transform, Color tint) const;

    /// With the size the text was finally set in.
    const TextStyle& Style() const { return _style; }
    const std::vector<Placed>& Symbols() const { return _placed; }
    /// The part of its line that a symbol takes up.
    Rect CellOf(const Placed& placed) const;

private:
    void Arrange(const Rect& box, const TextFormat& format);
    void DrawGlyphs(Painter& painter, const Affine& transform, float outline, auto colorOf) const;

    RichText _text;
    TextStyle _style;
    std::vector<Placed> _placed;
    Vec2 _size{};
    int _lineCount = 0;
    float _lineHeight = 0;
    /// From the bottom of a line up to its baseline.
    float _descent = 0;
};

} // namespace cinderline
