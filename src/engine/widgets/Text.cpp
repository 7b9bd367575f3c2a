/*
 * Sets the marked-up text into the node's rectangle on demand, and keeps the result for drawing,
 * measuring and link lookup. A new text or a changed rectangle makes the next use set it again.
 * With a fit, `Arrange` first has the text set and then sizes the rectangle to it.
 */
#include "engine/widgets/Text.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

CINDERLINE_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Text", _markup);
    fields("Style", _style);
    // After the style, whose own size it overrides.
    fields("Size", _style.Size);
    fields("Align", _format.Align);
    fields("VerticalAlign", _format.VerticalAlign);
    fields("Wrap", _format.Wrap);
    fields("MinSize", _format.MinSize);
    fields("Fit", _fit);
    if (_fit != TextFit::None && !GetNode().Get<UiRect>())
        fields.Fail("Fit", "needs a UiRect on the same node");
    // The width can't both limit the lines and follow from them, so this overrides `Wrap`.
    if (_fit == TextFit::Width)
        _format.Wrap = false;
}

void Text::SetText(std::string markup) {
    if (markup == _markup)
        return;
    _markup = std::move(markup);
    _typeset.reset();
}

Rect Text::InkArea() const {
    const TextLayout& text = Typeset();
    std::optional<Rect> ink;
    for (const auto& symbol : text.Symbols()) {
        // A blank at the end of a wrapped line takes up no room.
        if (symbol.Symbol.Character == U' ' || symbol.Symbol.Character == U'\n')
            continue;
        const Rect cell = text.CellOf(symbol);
        ink = ink ? Rect{glm::min(ink->Min, cell.Min), glm::max(ink->Max, cell.Max)} : cell;
    }
    return ink.value_or(Rect{});
}

std::optional<std::string> Text::LinkAt(Vec2 viewPoint) const {
    return Typeset().LinkAt(GetNode().ToLocal(viewPoint));
}

void Text::Draw(Painter& painter, cinderline::Color tint) const {
    painter.DrawText(Typeset(), GetNode().ToWorld(), tint);
}

void Text::Arrange() {
    if (_fit == TextFit::None)
        return;
    const Axis axis = _fit == TextFit::Width ? Axis::Horizontal : Axis::Vertical;
    GetNode().Require<UiRect>().SetLength(axis, std::ceil(Along(axis, Typeset().Size())));
}

// Only the rectangle is compared, so whatever changes the markup, style or format after the first
// use must reset `_typeset`. Setting the text again ends references to the earlier layout.
const TextLayout& Text::Typeset() const {
    const Rect area = Area();
    if (!_typeset || area != _typesetIn) {
        _typeset.emplace(_markup, _style, area, _format);
        _typesetIn = area;
    }
    return *_typeset;
}

} // namespace cinderline
