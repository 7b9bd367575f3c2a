#pragma once

#include <algorithm>
#include <vector>

namespace cinderline {

class Value;

/// One number for each level of an item. An empty list reads as 0.
struct PerLevel {
    std::vector<int> values;

    /// A level that the list does not cover is read as the nearest one that it does.
    int At(int level) const { return values.empty() ? 0 : values[std::clamp(level, 0, Count() - 1)]; }

    /// How abilities read their lists in battle: a level past the end falls back to the first entry.
    int AtOrFirst(int level) const { return At(level < Count() ? level : 0); }

    int Count() const { return static_cast<int>(values.size()); }
};

void Read(const Value& value, PerLevel& list);

} // namespace cinderline
