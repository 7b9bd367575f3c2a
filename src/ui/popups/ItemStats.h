#pragma once

#include <string>

namespace cinderline {

struct PerLevel;
struct ShopData;

/// The one number the buy and upgrade popups show for a kind of record, and how they word it.
struct ItemStat {
    /// Holds {0}; empty for a kind without a stat.
    std::string Format;
    /// Null for a kind without a stat.
    const PerLevel* Values = nullptr;

    /// Empty for a kind without a stat.
    std::string At(int level) const;
    /// The number of levels the stat lists; 100 for a kind without one.
    int LevelCount() const;
};

/// The buy popup words abilities without a colon ("Damage 40"), the upgrade popup with one ("Damage: 40").
ItemStat StatOf(const ShopData& data, bool abilityColon);

} // namespace cinderline
