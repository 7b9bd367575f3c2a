#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace cinderline {

/// Shows the world as its node sees it: that position is the centre of the view. The first active one is used.
class Camera : public Component {
public:
    Color Background{0, 0, 0, 1};

    void Describe(Fields& fields) override;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

} // namespace cinderline
