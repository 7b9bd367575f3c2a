#pragma once

#include <memory>
#include <string>

namespace cinderline {

struct LevelData;

/// The player's progress on one level of the roadmap.
struct Level {
    int Index = -1;
    /// Unlocked.
    bool Enabled = false;
    /// Spelt as saved games have it.
    bool Complited = false;
    int Stars = 0;
    /// Not saved.
    const LevelData* Data = nullptr;

    std::string ToString() const;
};

using LevelPtr = std::shared_ptr<Level>;

} // namespace cinderline
