#pragma once

#include "Bitmap.h"

#include <array>
#include <vector>

namespace cinderline::atlas {

/// One place across a drawing, with the band's bottom and top there, all in 0..1 from the bottom left.
using OutlinePoint = std::array<float, 3>;

/// A band of slices side by side that holds every pixel of the picture that filtering can make visible, drawn in place
/// of its rectangle so that the renderer does not fill what stays clear. A slice is two triangles more; it is cut only
/// where it leaves out more than those cost. Empty where the band would be the whole rectangle. `density` is the
/// picture's pixels to a unit of the view.
std::vector<OutlinePoint> FindOutline(const Bitmap& picture, float density);

} // namespace cinderline::atlas
