#pragma once

#include "data/Player.h"
#include "data/Settings.h"

namespace cinderline {

/// The saved game.
struct Storage {
    cinderline::Player Player;
    cinderline::Settings Settings;
};

} // namespace cinderline
