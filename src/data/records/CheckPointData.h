#pragma once

#include <vector>

namespace cinderline {

class Fields;
struct EnemyData;

struct CheckPointData {
    /// From the start point, in world units.
    int Distance = 0;

    void Describe(Fields& fields);
};

struct StartPointData : CheckPointData {
    /// The height at which the train runs.
    float yPosition = 0;

    void Describe(Fields& fields);
};

struct SavePointData : CheckPointData {
    /// Soft currency for passing it.
    int reward = 0;

    void Describe(Fields& fields);
};

struct SpawnPointData : CheckPointData {
    /// Seconds between spawns.
    float Wait = 0;
    /// The wave, in the order it appears.
    std::vector<const EnemyData*> Enemies;

    void Describe(Fields& fields);
};

} // namespace cinderline
