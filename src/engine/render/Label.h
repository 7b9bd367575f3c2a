#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextLayout.h"

namespace cinderline {

/// Text in the world, set about its node.
class Label : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const DrawContext& context) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    std::string _text;
    TextStyle _style;
    TextAlign _align = TextAlign::Center;
    /// Above 0, lines wrap at this width.
    float _width = 0;
    std::optional<TextLayout> _layout;
};

} // namespace cinderline
