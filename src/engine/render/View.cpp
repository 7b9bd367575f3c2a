/*
 * Fits the view into a surface, centred, at the smaller of the two axis scales.
 */
#include "engine/render/View.h"

#include <glm/common.hpp>

#include <algorithm>

namespace cinderline {

Letterbox::Letterbox(Vec2 surfaceSize)
    : _centre(surfaceSize / 2.0f),
      _scale(std::min(std::max(surfaceSize.x, 1.0f) / ViewSize.x, std::max(surfaceSize.y, 1.0f) / ViewSize.y)) {}

Rect Letterbox::ToPixels(const Rect& view) const {
    // Pixels run downwards, so the view's top edge gives the smaller y.
    return {glm::round(ToPixels(Vec2{view.Min.x, view.Max.y})), glm::round(ToPixels(Vec2{view.Max.x, view.Min.y}))};
}

} // namespace cinderline
