/*
 * Reads a PerLevel as a bare list, without a wrapping key.
 */
#include "data/records/PerLevel.h"

#include "engine/content/Fields.h"

namespace cinderline {

void Read(const Value& value, PerLevel& list) {
    Read(value, list.values);
}

} // namespace cinderline
