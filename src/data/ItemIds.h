#pragma once

#include "data/Enums.h"

#include <map>
#include <optional>

namespace cinderline {

/// Hands out item ids. Each type that a player can own has a range of a thousand, starting at the type's value.
class ItemIds {
public:
    static constexpr int RangeSize = 1000;

    static bool InRange(ItemType type, int id) {
        const int first = static_cast<int>(type);
        return id >= first && id < first + RangeSize;
    }

    /// Takes note that the id is in use.
    void ValidateItemId(int id) {
        for (auto& [type, next] : _next)
            if (InRange(type, id) && id >= next)
                next = id + 1;
    }

    /// Nothing for a type without a range, or when its range is used up.
    std::optional<int> Next(ItemType type) const {
        const auto found = _next.find(type);
        if (found == _next.end() || !InRange(type, found->second))
            return std::nullopt;
        return found->second;
    }

private:
    static std::pair<ItemType, int> Unused(ItemType type) { return {type, static_cast<int>(type)}; }

    std::map<ItemType, int> _next{Unused(ItemType::Train), Unused(ItemType::Carriage), Unused(ItemType::Weapon),
                                  Unused(ItemType::Ability)};
};

} // namespace cinderline
