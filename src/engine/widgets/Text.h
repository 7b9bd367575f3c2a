#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"

namespace cinderline {

enum class TextFit { None, Width, Height };
CINDERLINE_ENUM_NAMES(TextFit, None, Width, Height)

/// A text with tags (see `RichText`), set in the node's rectangle. It lets the pointer through unless told otherwise.
class Text final : public Graphic, public Layout {
public:
    Text() : Graphic(false) {}

    /// With its tags.
    const std::string& Markup() const { return _markup; }
    void SetText(std::string markup);
    const std::string& PlainText() const { return Typeset().PlainText(); }
    /// The part of the node's space that the lines take up.
    Rect InkArea() const;
    /// The id of the link at a point of the view.
    std::optional<std::string> LinkAt(Vec2 viewPoint) const;

    void Draw(Painter& painter, cinderline::Color tint) const override;
    void Describe(Fields& fields) override;
    void Arrange() override;

private:
    const TextLayout& Typeset() const;

    std::string _markup;
    TextStyle _style;
    TextFormat _format;
    /// Which side of the rectangle follows the text.
    TextFit _fit = TextFit::None;
    mutable std::optional<TextLayout> _typeset;
    mutable Rect _typesetIn;
};

} // namespace cinderline
