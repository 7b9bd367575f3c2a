/*
 * Describes the points along a level. Each kind calls `CheckPointData::Describe` first, so all of
 * them have a `Distance`, and then adds what sets it apart.
 */
#include "data/records/CheckPointData.h"

#include "data/records/EnemyData.h"
#include "engine/content/Fields.h"

namespace cinderline {

void CheckPointData::Describe(Fields& fields) {
    fields("Distance", Distance);
}

void StartPointData::Describe(Fields& fields) {
    CheckPointData::Describe(fields);
    fields("yPosition", yPosition);
}

void SavePointData::Describe(Fields& fields) {
    CheckPointData::Describe(fields);
    fields("reward", reward);
}

void SpawnPointData::Describe(Fields& fields) {
    CheckPointData::Describe(fields);
    fields("Wait", Wait);
    fields("Enemies", Enemies);
}

} // namespace cinderline
