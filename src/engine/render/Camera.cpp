/*
 * Converts points by the node's transform alone, so a screen point here is measured from the
 * node's origin, not from a corner.
 */
#include "engine/render/Camera.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields("Background", Background);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return GetNode().ToWorld().Point(screen);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return GetNode().ToLocal(world);
}

} // namespace cinderline
