#include "ui/depot/EquipAdvice.h"

#include "data/records/AbilityData.h"
#include "game/EquipShortfall.h"

#include <fmt/format.h>

namespace cinderline {

std::string EquipAdvice(const EquipShortfall& shortfall) {
    if (shortfall.Damage && shortfall.Armor)
        return "The raiders ahead hit harder than this train can take, and take more than its guns can give. Mount "
               "more or stronger guns, and couple another car or upgrade for more armor.";
    if (shortfall.Damage)
        return "The raiders ahead take more than this train's guns can give. Fill its empty gun slots, or mount or "
               "upgrade stronger guns.";
    if (shortfall.Armor)
        return "The raiders ahead hit harder than this train can take. Couple another car, or upgrade the locomotive "
               "and its cars for more armor.";
    if (!shortfall.Ability)
        return "";
    if (shortfall.AbilityMissing)
        return fmt::format("The raiders ahead call for {0}. Open Abilities, tap an empty slot and buy or equip {0}.",
                           shortfall.Ability->title);
    return fmt::format("The raiders ahead call for a stronger {0}. Open Abilities and upgrade {0} to lvl{1}.",
                       shortfall.Ability->title, shortfall.AbilityLevel + 1);
}

} // namespace cinderline
