#pragma once

#include "data/StorageManager.h"

namespace cinderline {

/// The very first battle is for watching: nothing catches fire, no weak spot shows and the train cannot be lost.
inline bool IsFirstTutorialBattle() {
    constexpr int FirstDepotStep = 10;
    return StorageManager::Player().TutorialStep() < FirstDepotStep;
}

inline bool IsTrainUnbreakable() {
    constexpr int FuelHintStep = 40;
    return IsFirstTutorialBattle() || StorageManager::Player().TutorialStep() == FuelHintStep;
}

} // namespace cinderline
