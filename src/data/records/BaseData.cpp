/*
 * Describes the two fields that derived records include by calling this first.
 */
#include "data/records/BaseData.h"

#include "engine/content/Fields.h"

namespace cinderline {

void BaseData::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("title", title);
}

} // namespace cinderline
