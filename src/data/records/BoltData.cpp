/*
 * The field names are not always the member names: three of them start with an underscore.
 */
#include "data/records/BoltData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void BoltData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("prefab", prefab);
    fields("_speed", speed);
    fields("_color", color);
    fields("_rVertexOffset", rVertexOffset);
}

} // namespace cinderline
