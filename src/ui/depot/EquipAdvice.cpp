/*
 * Turns the shortfall's flags into one piece of advice. Damage and armor go first, in a joint text
 * when both are lacking, and the ability is mentioned only when neither is. The two helpers word
 * the gun and armor parts, so the joint and single texts give the same advice.
 */
#include "ui/depot/EquipAdvice.h"

#include "data/records/AbilityData.h"
#include "game/EquipShortfall.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

/// Names only what the train can still take: an empty slot to fill, a place to couple a car into.
std::string GunsAdvice(const EquipShortfall& shortfall) {
    return shortfall.EmptyGunSlot ? "Fill its empty gun slots, or mount or upgrade stronger guns."
                                  : "Mount or upgrade stronger guns.";
}

std::string ArmorAdvice(const EquipShortfall& shortfall) {
    return shortfall.RoomForCar ? "Couple another car, or upgrade the locomotive and its cars for more armor."
                                : "Upgrade the locomotive and its cars for more armor.";
}

} // namespace

std::string EquipAdvice(const EquipShortfall& shortfall) {
    // This must precede the single tests, either of which would return with half of the advice.
    if (shortfall.Damage && shortfall.Armor)
        return fmt::format("The raiders ahead hit harder than this train can take, and take more than its guns can "
                           "give. {} {}",
                           GunsAdvice(shortfall), ArmorAdvice(shortfall));
    if (shortfall.Damage)
        return "The raiders ahead take more than this train's guns can give. " + GunsAdvice(shortfall);
    if (shortfall.Armor)
        return "The raiders ahead hit harder than this train can take. " + ArmorAdvice(shortfall);
    // Ability is a pointer whose title both texts below read, so null has to leave here.
    if (!shortfall.Ability)
        return "";
    if (shortfall.AbilityMissing)
        return fmt::format("The raiders ahead call for {0}. Open Abilities, tap an empty slot and buy or equip {0}.",
                           shortfall.Ability->title);
    // The level named is the next one: an ability at level 2 is advised to go to lvl3.
    return fmt::format("The raiders ahead call for a stronger {0}. Open Abilities and upgrade {0} to lvl{1}.",
                       shortfall.Ability->title, shortfall.AbilityLevel + 1);
}

} // namespace cinderline
