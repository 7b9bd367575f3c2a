#pragma once

#include "engine/core/Math.h"

namespace cinderline {

inline constexpr Rect ViewRect{{-ViewSize.x / 2, -ViewSize.y / 2}, {ViewSize.x / 2, ViewSize.y / 2}};

/// The largest centred area with the view's proportions in a surface, in that surface's pixels from its top left.
class Letterbox {
public:
    explicit Letterbox(Vec2 surfaceSize);

    float PixelsPerUnit() const { return _scale; }
    Vec2 ToPixels(Vec2 view) const { return {_centre.x + view.x * _scale, _centre.y - view.y * _scale}; }
    Vec2 ToView(Vec2 pixels) const { return {(pixels.x - _centre.x) / _scale, (_centre.y - pixels.y) / _scale}; }
    /// Rounded to whole pixels.
    Rect ToPixels(const Rect& view) const;

private:
    Vec2 _centre;
    float _scale;
};

} // namespace cinderline
