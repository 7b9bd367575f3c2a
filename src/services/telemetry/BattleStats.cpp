/*
 * Writes the figures of a battle as one JSON object, with the uses of each ability in a nested
 * object keyed by the ability's name.
 */
#include "services/telemetry/BattleStats.h"

#include "platform/JsonWriter.h"

namespace cinderline {

void BattleStats::Write(JsonWriter& json) const {
    json.BeginObject()
        .Member("timeInMatch", timeInMatch)
        .Member("checkpointsNumber", checkpointsNumber)
        .Member("carsLost", carsLost)
        .Member("averagePercentageHpLeft", averagePercentageHpLeft)
        .Member("totalDamage", totalDamage)
        .Member("totalKills", totalKills)
        .Member("instantKills", instantKills)
        .Member("fires", fires)
        .Member("totalAbilitiesUsed", totalAbilitiesUsed);
    json.Key("abilities").BeginObject();
    for (const auto& [ability, uses] : abilities)
        json.Member(NameOf(ability), uses);
    // The nested object has to be closed first, or avgFps would land among the abilities.
    json.EndObject().Member("avgFps", avgFps).EndObject();
}

} // namespace cinderline
