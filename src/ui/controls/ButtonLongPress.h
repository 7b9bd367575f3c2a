#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cinderline {

/// Fires when a pointer has been held on it for long enough.
class ButtonLongPress final : public Component, public PressHandler {
public:
    Event<> onLongPress;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }
    void Deactivated() override { _pressedAt.reset(); }

    /// How far the present hold has come, from 0 (not held) to 1 (the event has fired).
    float Progress() const;

private:
    void Release();

    /// In seconds of game time.
    float holdTime = 1;
    std::optional<double> _pressedAt;
};

} // namespace cinderline
