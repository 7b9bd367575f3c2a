#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace cinderline {

/// Remembers where the last press on its node ended, for a control whose click does not say.
class TapPoint final : public Component, public PressHandler {
public:
    /// In the view's units.
    Vec2 Last() const { return _last; }

    void OnPointerDown(const PointerEvent& pointer) override { _last = pointer.Position; }
    void OnPointerUp(const PointerEvent& pointer) override { _last = pointer.Position; }

private:
    Vec2 _last{0};
};

} // namespace cinderline
