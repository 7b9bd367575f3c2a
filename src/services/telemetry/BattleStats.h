#pragma once

#include "data/Enums.h"
#include "data/InsertionMap.h"

namespace cinderline {

class JsonWriter;

/// How a battle went, as telemetry reports it.
struct BattleStats {
    /// Seconds of game time.
    int timeInMatch = 0;
    /// Save points passed.
    int checkpointsNumber = 0;
    int carsLost = 0;
    int averagePercentageHpLeft = 0;
    int totalDamage = 0;
    int totalKills = 0;
    int instantKills = 0;
    int fires = 0;
    int totalAbilitiesUsed = 0;
    /// Uses of each ability.
    InsertionMap<AbilityType, int> abilities;
    int avgFps = 0;

    void Write(JsonWriter& json) const;
};

} // namespace cinderline
