#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace cinderline {

/// Fires when a pointer has been held on it for long enough.
class ButtonLongPress final : public Component, public PressHandler {
public:
    Event<> onLongPress;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { StopAllRoutines(); }
    void OnPointerExit(const PointerEvent&) override { StopAllRoutines(); }

private:
    /// In seconds of game time.
    float holdTime = 1;
};

} // namespace cinderline
