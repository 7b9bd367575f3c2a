/*
 * Picks the one number that describes a shop record and turns it into display text. StatOf tests
 * the record's concrete type and pairs a format string with a pointer to that record's per-level
 * values. ItemStat then formats the value of a given level on request.
 */
#include "ui/popups/ItemStats.h"

#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/WeaponData.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

constexpr int UnlistedLevelCount = 100;

// Builds a format string for later use: the doubled braces come out as a literal {0}. "Freeze"
// with "%" and no colon gives "Freeze {0}%", which At turns into "Freeze 30%" for a value of 30.
std::string AbilityFormat(const char* name, const char* unit, bool colon) {
    return fmt::format("{}{} {{0}}{}", name, colon ? ":" : "", unit);
}

} // namespace

std::string ItemStat::At(int level) const {
    if (!Values)
        return "";
    return fmt::format(fmt::runtime(Format), Values->At(level));
}

int ItemStat::LevelCount() const {
    return Values ? Values->Count() : UnlistedLevelCount;
}

// The result points into the record, so it must not outlive it. A kind that matches no branch gets
// a null Values, which At and LevelCount check.
ItemStat StatOf(const ShopData& data, bool abilityColon) {
    if (const auto* weapon = dynamic_cast<const WeaponData*>(&data)) {
        if (weapon->wtype == WeaponType::Window)
            return {"Passengers: {0}", &weapon->passengers};
        return {"Attack: {0}", &weapon->dps};
    }
    if (const auto* carriage = dynamic_cast<const CarriageData*>(&data))
        return {"Armor: {0}", &carriage->maxArmor};
    if (const auto* fire = dynamic_cast<const AbilityFireBallData*>(&data))
        return {AbilityFormat("Damage", "", abilityColon), &fire->splashDamage};
    if (const auto* ice = dynamic_cast<const AbilityIceBallData*>(&data))
        return {AbilityFormat("Freeze", "%", abilityColon), &ice->splashFreezePercent};
    if (const auto* lightning = dynamic_cast<const AbilityLightningData*>(&data))
        return {AbilityFormat("Damage", "", abilityColon), &lightning->splashDamage};
    if (const auto* shield = dynamic_cast<const AbilityShieldData*>(&data))
        return {AbilityFormat("Shield", "", abilityColon), &shield->shield};
    if (const auto* repair = dynamic_cast<const AbilityRepairData*>(&data))
        return {AbilityFormat("Repair", "", abilityColon), &repair->repair};
    return {};
}

} // namespace cinderline
