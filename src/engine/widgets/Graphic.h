#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace cinderline {

class Painter;

/// Something drawn over its node's rectangle on a canvas.
class Graphic : public Component {
public:
    /// A graphic that is not visible is not hit either; one that is merely transparent is.
    bool Visible = true;
    bool CatchesPointer;
    cinderline::Color Color;

    /// Moves a second tint, which multiplies `Color`, to `target` in real time, so that it works during a pause.
    void CrossFadeColor(cinderline::Color target, float seconds);
    /// `Color` with the cross-fade as it now stands.
    cinderline::Color ShownColor() const { return Color * FadeTint(); }

    /// In its node's space.
    Rect Area() const;
    bool Covers(Vec2 viewPoint) const;

    virtual void Draw(Painter& painter, cinderline::Color tint) const = 0;
    void Describe(Fields& fields) override;

protected:
    explicit Graphic(bool catchesPointer) : CatchesPointer(catchesPointer) {}

private:
    cinderline::Color FadeTint() const;

    cinderline::Color _fadeFrom;
    cinderline::Color _fadeTo;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
};

} // namespace cinderline
