/*
 * Computes the cross-fade tint from the clock whenever it is asked for, so a fade needs no update
 * step, and tests points against the node's rectangle.
 */
#include "engine/widgets/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

void Graphic::Describe(Fields& fields) {
    fields("Visible", Visible);
    fields("CatchesPointer", CatchesPointer);
    fields("Color", Color);
}

void Graphic::CrossFadeColor(cinderline::Color target, float seconds) {
    // Read before the target is replaced, so a fade that interrupts another starts from the tint
    // then showing.
    _fadeFrom = FadeTint();
    _fadeTo = target;
    _fadeStart = GetScene().Time().Real;
    _fadeSeconds = seconds;
}

Color Graphic::FadeTint() const {
    const auto elapsed = static_cast<float>(GetScene().Time().Real - _fadeStart);
    // A fade of 0 seconds goes straight to the target without dividing by zero.
    return elapsed < _fadeSeconds ? Lerp(_fadeFrom, _fadeTo, elapsed / _fadeSeconds) : _fadeTo;
}

Rect Graphic::Area() const {
    return UiRect::AreaOf(GetNode());
}

bool Graphic::Covers(Vec2 viewPoint) const {
    const Rect area = Area();
    // A node scaled to nothing maps every point to its origin.
    return !GetNode().ToWorld().Bounds(area).IsEmpty() && area.Contains(GetNode().ToLocal(viewPoint));
}

} // namespace cinderline
