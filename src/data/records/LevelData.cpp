/*
 * Reads one level record: its settings, then the kinds of track point, each as a prefab followed
 * by its position data.
 */
#include "data/records/LevelData.h"

#include "engine/content/Fields.h"

namespace cinderline {

// Record::Describe is pure virtual, so there is no base read to call first.
void LevelData::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("index", index);
    fields("levelPrefab", levelPrefab);
    fields("levelType", levelType);
    fields("enemyLevel", enemyLevel);
    fields("passengerReward", passengerReward);
    fields("startPointPrefab", startPointPrefab);
    fields("startPoint", startPoint);
    fields("savePointPrefab", savePointPrefab);
    fields("savePoints", savePoints);
    fields("spawnPointPrefab", spawnPointPrefab);
    fields("spawnPoints", spawnPoints);
    fields("bumpstopPointPrefab", bumpstopPointPrefab);
    fields("bumpstopPoint", bumpstopPoint);
    fields("endPointPrefab", endPointPrefab);
    // Unlike the bumpstop, the end point can carry a reward.
    fields("endPoint", endPoint);
    fields("nextLevel", nextLevel);
}

} // namespace cinderline
