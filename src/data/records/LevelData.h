#pragma once

#include "data/records/CheckPointData.h"
#include "data/records/Record.h"
#include "engine/content/Template.h"

namespace cinderline {

/// One level of the roadmap.
struct LevelData : Record {
    bool enabled = false;
    /// The level's number, and the key of the player's progress on it.
    int index = 0;
    /// The scenery.
    TemplateRef levelPrefab;
    /// Picks the look of the level's enemies.
    int levelType = 0;
    int enemyLevel = 0;
    /// Soft currency for each passenger carried.
    int passengerReward = 0;
    TemplateRef startPointPrefab;
    StartPointData startPoint;
    TemplateRef savePointPrefab;
    std::vector<SavePointData> savePoints;
    TemplateRef spawnPointPrefab;
    std::vector<SpawnPointData> spawnPoints;
    TemplateRef bumpstopPointPrefab;
    CheckPointData bumpstopPoint;
    TemplateRef endPointPrefab;
    SavePointData endPoint;
    /// None after the last level.
    const LevelData* nextLevel = nullptr;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
