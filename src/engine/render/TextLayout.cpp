/*
 * Sets marked-up text in a box and draws it. The constructor parses the markup once, then runs
 * Arrange, which measures the symbols, cuts them into lines and gives each its pen position; while
 * the result is too large and may shrink, Arrange runs again at a smaller size. Drawing, link
 * lookup and cells only read what the last Arrange left behind. Layout is in the box's units with
 * y upwards; pixels matter only once glyphs are fetched for drawing.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Provided.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace cinderline {
namespace {

using Symbol = RichText::Symbol;
using Line = std::span<TextLayout::Placed>;

// In ems.
constexpr float IconHeight = 1.1f;
constexpr float IconMargin = 0.1f;
constexpr float UnderlineTop = -0.1f;
constexpr float UnderlineBottom = -0.16f;

/// A text set in a box of its own measured size must still fit after rounding.
constexpr float FitTolerance = 0.01f;
constexpr float ShrinkStep = 1;
/// Glyphs land between pixels, and stay crisp there when they have some to spare.
constexpr float Oversampling = 1.4f;
constexpr float SizesPerDoubling = 3;

FontWeight WeightOf(const Symbol& symbol, const TextStyle& style) {
    return symbol.Bold || style.Bold ? FontWeight::Bold : FontWeight::Regular;
}

// Keeps the icon's proportions: at an em of 20 a 40 by 20 icon becomes 44 by 22. The icon's height
// must not be zero.
Vec2 IconSize(Sprite icon, float em) {
    return icon.Size() * (IconHeight * em / icon.Size().y);
}

bool IsBlank(const TextLayout::Placed& placed) {
    return placed.Symbol.Character == U' ' || placed.Symbol.Character == U'\n';
}

std::vector<TextLayout::Placed> Measure(const std::vector<Symbol>& symbols, const TextStyle& style) {
    FontLibrary& fonts = Provided<FontLibrary>();
    std::vector<TextLayout::Placed> measured;
    for (const Symbol& symbol : symbols) {
        const FontWeight weight = WeightOf(symbol, style);
        float advance = 0;
        if (symbol.Icon) {
            advance = IconSize(symbol.Icon, 1).x + 2 * IconMargin;
        } else if (symbol.Character >= U' ') {
            advance = fonts.Advance(symbol.Character, weight);
            // Kerning goes into the previous symbol's advance, since it moves where this one
            // starts. A newline takes no part in kerning and has no advance.
            if (!measured.empty() && measured.back().Symbol.Character >= U' ')
                measured.back().Advance +=
                    fonts.Kerning(measured.back().Symbol.Character, symbol.Character, weight) * style.Size;
        }
        measured.push_back({symbol, {}, advance * style.Size});
    }
    return measured;
}

/// How many symbols go on the next line: whole words, or as much of one word as fits.
std::size_t LineLength(Line rest, float room) {
    // With advances of 10 and room for 35, "ab cd" gives 3, up to and including the blank, and
    // "abcde" gives 3 as well, cut inside the word. A blank may overhang, because WidthOf drops
    // it. One symbol is taken even if it is too wide, or the loop in Arrange would never end.
    std::size_t afterLastBlank = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].Symbol.Character == U'\n')
            return i + 1;
        width += rest[i].Advance;
        if (IsBlank(rest[i]))
            afterLastBlank = i + 1;
        else if (width > room && i > 0)
            return afterLastBlank > 0 ? afterLastBlank : i;
    }
    return rest.size();
}

float WidthOf(Line line) {
    // Trailing blanks would pull centred and right-aligned lines to the left.
    while (!line.empty() && IsBlank(line.back()))
        line = line.first(line.size() - 1);
    float width = 0;
    for (const TextLayout::Placed& placed : line)
        width += placed.Advance;
    return width;
}

/// How much of the spare room goes before the text, for either kind of alignment.
float ShareBefore(auto align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return float(align) / 2;
}

/// Only a few sizes are ever drawn, so that neither resizing the window nor shrinking a text floods the glyph cache.
int GlyphPixels(float emPixels) {
    // An em of 30 or 32 pixels lands on rung 16 and gives 40; one of 36 lands on rung 17 and gives
    // 50. The floor of 1 keeps the result at 1 or more, as DrawGlyphs divides by it.
    const float rung = std::round(std::log2(std::max(emPixels * Oversampling, 1.f)) * SizesPerDoubling);
    return int(std::exp2(rung / SizesPerDoubling));
}

} // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& style, const Rect& box, const TextFormat& format)
    : _text(RichText::Parse(markup)), _style(style) {
    Arrange(box, format);
    const Vec2 room = box.Size() + FitTolerance;
    // From 32 with a minimum of 30.5 the sizes tried are 32, 31 and 30.5. At the minimum the text
    // stays as it is, even if it overflows.
    while (format.MinSize > 0 && _style.Size > format.MinSize && (_size.x > room.x || _size.y > room.y)) {
        _style.Size = std::max(_style.Size - ShrinkStep, format.MinSize);
        Arrange(box, format);
    }
}

void TextLayout::Arrange(const Rect& box, const TextFormat& format) {
    _placed = Measure(_text.Symbols, _style);
    // The lines are views into _placed, so it must not grow or shrink until the pens are set.
    std::vector<Line> lines;
    for (Line rest = _placed; !rest.empty(); rest = rest.subspan(lines.back().size()))
        lines.push_back(rest.first(LineLength(rest, format.Wrap ? box.Size().x + FitTolerance : INFINITY)));

    // Capitals and digits sit in the middle of their line, so a centred label looks centred.
    const FontLibrary& fonts = Provided<FontLibrary>();
    _lineHeight = fonts.LineHeight() * _style.Size * _style.LineSpacing;
    _descent = (_lineHeight - fonts.CapitalHeight() * _style.Size) / 2;
    _lineCount = int(lines.size());
    _size = {0, _lineHeight * float(_lineCount)};

    // The spare height may be negative: a text 20 taller than its box and set in the middle sticks
    // out by 10 at both ends.
    float top = box.Max.y - (box.Size().y - _size.y) * ShareBefore(format.VerticalAlign);
    for (const Line line : lines) {
        const float width = WidthOf(line);
        Vec2 pen{box.Min.x + (box.Size().x - width) * ShareBefore(format.Align), top - _lineHeight + _descent};
        for (Placed& placed : line) {
            placed.Pen = pen;
            pen.x += placed.Advance;
        }
        _size.x = std::max(_size.x, width);
        top -= _lineHeight;
    }
}

Rect TextLayout::CellOf(const Placed& placed) const {
    const Vec2 corner = placed.Pen - Vec2{0, _descent};
    return {corner, corner + Vec2{placed.Advance, _lineHeight}};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Placed& placed : _placed)
        if (placed.Symbol.Link && CellOf(placed).Contains(point))
            return _text.Links[*placed.Symbol.Link];
    return std::nullopt;
}

void TextLayout::DrawGlyphs(Painter& painter, const Affine& transform, float outline, auto colorOf) const {
    FontLibrary& fonts = Provided<FontLibrary>();
    // Glyphs come in a stepped pixel size and are scaled back to units: size 32 at one pixel per
    // unit uses an em of 40 pixels at 0.8 units each, where an outline of 2 units takes 3 pixels.
    const int emPixels = GlyphPixels(_style.Size * painter.PixelsPerUnit());
    const float unitsPerPixel = _style.Size / float(emPixels);
    const int outlinePixels = int(std::ceil(outline / unitsPerPixel));
    for (const Placed& placed : _placed) {
        const Symbol& symbol = placed.Symbol;
        if (symbol.Character <= U' ')
            continue;
        if (const Sprite glyph = fonts.Glyph(symbol.Character, WeightOf(symbol, _style), emPixels, outlinePixels)) {
            const Rect bounds = glyph.Bounds(glyph.Size() * unitsPerPixel);
            painter.DrawSprite(glyph, {placed.Pen + bounds.Min, placed.Pen + bounds.Max}, transform, colorOf(symbol));
        }
    }
}

void TextLayout::Draw(Painter& painter, const Affine& transform, Color tint) const {
    if (_placed.empty())
        return;
    const auto inkOf = [&](const Symbol& symbol) { return symbol.Tint.value_or(_style.Color) * tint; };
    // Shadow, outline and ink are whole passes over the text, so no glyph's outline covers its
    // neighbour's ink.
    if (_style.Shadow != Vec2{0})
        DrawGlyphs(painter, transform * Affine{.Origin = _style.Shadow}, _style.Outline,
                   [&](const Symbol&) { return _style.ShadowColor * tint; });
    if (_style.Outline > 0)
        DrawGlyphs(painter, transform, _style.Outline, [&](const Symbol&) { return _style.OutlineColor * tint; });
    DrawGlyphs(painter, transform, 0, inkOf);

    for (const Placed& placed : _placed) {
        // An icon keeps its own colours, and only fades with the text.
        if (const Sprite icon = placed.Symbol.Icon)
            painter.DrawSprite(icon, Rect::Around(CellOf(placed).Center(), IconSize(icon, _style.Size)), transform,
                               Color{}.WithAlpha(tint.A));
        else if (placed.Symbol.Underlined)
            painter.FillRect({placed.Pen + Vec2{0, UnderlineBottom * _style.Size},
                              placed.Pen + Vec2{placed.Advance, UnderlineTop * _style.Size}},
                             transform, inkOf(placed.Symbol));
    }
}

} // namespace cinderline
