/*
 * Reads an effect record: the BaseData fields first, then prefab and duration.
 */
#include "data/records/EffectData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void EffectData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("prefab", prefab);
    fields("time", time);
}

} // namespace cinderline
