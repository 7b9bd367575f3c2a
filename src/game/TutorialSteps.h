#pragma once

#include "world/TutorialGates.h"

namespace cinderline {

/// From here on a level costs fuel, offers the time shift and gives fuel for its first win.
inline bool IsTutorialDone() {
    return StorageManager::Player().TutorialStep() >= Player::TutorialDone;
}

} // namespace cinderline
