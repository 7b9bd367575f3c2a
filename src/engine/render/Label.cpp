/*
 * Lays the text out at the first draw and keeps that layout until SetText brings a different text,
 * so an unchanged label is not laid out again.
 */
#include "engine/render/Label.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("Text", _text);
    fields("Style", _style);
    // Comes after Style, which holds it too, so that a Size given by itself wins.
    fields("Size", _style.Size);
    fields("Align", _align);
    fields("Width", _width);
}

void Label::SetText(std::string text) {
    if (text != _text)
        _layout.reset();
    _text = std::move(text);
}

void Label::Draw(Painter& painter, const DrawContext& context) {
    if (!_layout)
        _layout.emplace(_text, _style, Rect::Around({}, {_width, 0}), TextFormat{.Align = _align, .Wrap = _width > 0});
    painter.DrawText(*_layout, context.LocalToView, context.Tint);
}

} // namespace cinderline
