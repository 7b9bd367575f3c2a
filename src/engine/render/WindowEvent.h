#pragma once

#include "engine/core/Math.h"

#include <string>

namespace cinderline {

struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Minimised, Restored, Quit };

    /// The left button acts as this finger; real fingers count from 0.
    static constexpr int MousePointer = -1;

    Kind Type = Kind::Quit;
    int Pointer = MousePointer;
    /// In view units; beyond the view over the letterbox's bars.
    Vec2 Position{};
    /// In notches of the wheel, y away from the player.
    Vec2 Scroll{};
    /// "Return", "Space", "Escape", "Left", "A", ...
    std::string Key{};
};

} // namespace cinderline
