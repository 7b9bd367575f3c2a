#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace cinderline {

struct WindowEvent;

enum class PointerButton { Primary, Secondary };

/// Something the player did, whichever device it came from.
struct InputEvent {
    /// `Cancel` takes the pointer away without a click, as when the game goes to the background.
    enum class Kind { Down, Move, Up, Cancel, Wheel, Submit };

    /// Fingers count from 0. Unlike them, the mouse stays where it is when its button is let go.
    static constexpr int Mouse = -1;

    Kind Type = Kind::Move;
    /// In view units.
    Vec2 Position{0};
    int Pointer = 0;
    PointerButton Button = PointerButton::Primary;
    /// In notches of the wheel, y away from the player.
    Vec2 Scroll{0};

    /// What a window's event means to the interface, if anything.
    static std::optional<InputEvent> From(const WindowEvent& event);
};

} // namespace cinderline
