/*
 * Walks the player's train and ability slots once, in the constructor, and keeps the result as
 * totals and lists that Write later turns into JSON. Each saved id is resolved through FindOwned
 * to a record of the expected kind, with its level held within that record's range. CountPart
 * handles one vehicle and passes its weapons to CountWeapon, so the totals build up as a side
 * effect of filling the lists. Levels are indexes from 0 while counting and gain 1 when they are
 * stored for the report.
 */
#include "services/telemetry/TrainStats.h"

#include "data/Player.h"
#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/WeaponData.h"
#include "platform/JsonWriter.h"

#include <algorithm>

namespace cinderline {
namespace {

// The backend knows these two keys by a first letter that is the Cyrillic "es", not a Latin "c".
constexpr std::string_view CarLevelKey = "\u0441arLevel";
constexpr std::string_view CarNameKey = "\u0441arName";

template <class Record>
struct Owned {
    // Borrowed from the game data, not owned; the name beside it is a copy.
    const Record* Data;
    std::string Name;
    /// From 0, and one that the record has.
    int Level;
};

// Looks up a saved id as a record of one kind. An id not above NewId, an unknown item and a record
// of another kind all give nullopt, so callers have one case for an empty slot.
template <class Record>
std::optional<Owned<Record>> FindOwned(const Player& player, int id) {
    const ItemPtr item = id > Item::NewId ? player.GetItem(id) : nullptr;
    const Record* data = item ? item->DataAs<Record>() : nullptr;
    if (!data)
        return std::nullopt;
    // The price list gives the number of levels. With 4 prices the highest index is 3, so a saved
    // level of 7 becomes 3 and is reported as 4. The size is cast before the subtraction, so an
    // empty list gives -1, raised to 0, and not a huge unsigned number.
    const int highestLevel = std::max(static_cast<int>(data->prices.size()) - 1, 0);
    return Owned<Record>{data, item->DataId, std::clamp(item->Level, 0, highestLevel)};
}

void WriteSlots(JsonWriter& json, const std::vector<TrainStats::Slot>& slots) {
    json.BeginArray();
    for (const TrainStats::Slot& slot : slots)
        json.BeginObject().Member("slotName", slot.slotName).Member("slotLevel", slot.slotLevel).EndObject();
    json.EndArray();
}

void WritePart(JsonWriter& json, const TrainStats::TrainSlot& part) {
    json.BeginObject()
        .Member(CarLevelKey, part.carLevel)
        .Member(CarNameKey, part.carName)
        .Member("slotCount", part.slotCount);
    // Key must come directly before the value it names, here the array that WriteSlots opens.
    WriteSlots(json.Key("slots"), part.slots);
    json.EndObject();
}

} // namespace

TrainStats::TrainStats(Player& player) {
    // Place 0 is the locomotive's, so 5 places leave 4 for carriages. An empty train gives -1 and
    // the loop does not run.
    const int carriageSlots = static_cast<int>(player.Train.size()) - 1;
    for (int slot = 0; slot <= carriageSlots; ++slot) {
        TrainPart& part = player.Train[slot];
        const auto locomotive = FindOwned<TrainData>(player, part.Id);
        // A locomotive counts only in place 0, and any other vehicle only behind it. One in the
        // wrong place is left out of the lists and the totals.
        if (slot == 0 && locomotive) {
            train = CountPart(player, part);
            // Counts the places open to carriages, not the carriages in them: 4 places with a
            // limit of 3 give 3, even if cars ends up shorter.
            carsCount = std::min(carriageSlots, locomotive->Data->maxCarriages);
        } else if (slot > 0 && !locomotive) {
            if (auto car = CountPart(player, part))
                cars.push_back(std::move(*car));
        }
    }
    CountAbilities(player);
}

// Adds one vehicle to the totals and returns its entry. Without a carriage record it returns
// before any total has changed.
std::optional<TrainStats::TrainSlot> TrainStats::CountPart(const Player& player, TrainPart& part) {
    const auto car = FindOwned<CarriageData>(player, part.Id);
    if (!car)
        return std::nullopt;
    TrainSlot counted{.carLevel = car->Level + 1, .carName = car->Name, .slotCount = car->Data->maxSlots};
    // Goes by the record's slot count, not by what was saved. An empty slot gets a default entry,
    // but a weapon of an unreported kind gets none, so slots can be shorter than slotCount.
    for (int slot = 0; slot < counted.slotCount; ++slot) {
        const auto weapon = FindOwned<WeaponData>(player, part.GetWeapon(slot));
        if (!weapon)
            counted.slots.emplace_back();
        else if (CountWeapon(*weapon->Data, weapon->Level))
            counted.slots.push_back({weapon->Name, weapon->Level + 1});
    }
    totalArmor += car->Data->maxArmor.At(car->Level);
    return counted;
}

// The level is an index from 0, already clamped by FindOwned. Windows add passengers and return
// early, so they never reach the attack sum; the gun kinds break out of the switch to share it.
bool TrainStats::CountWeapon(const WeaponData& weapon, int level) {
    switch (weapon.wtype) {
    case WeaponType::Window:
        ++windows;
        totalPassengers += weapon.passengers.At(level);
        return true;
    case WeaponType::HeavyGun:
        ++heavyGuns;
        break;
    case WeaponType::RocketLauncher:
        ++rocketLaunchers;
        break;
    case WeaponType::ElectroGun:
        ++electroGuns;
        break;
    case WeaponType::HeavyGunSinister:
        ++heavyGunSinisters;
        break;
    default:
        return false;
    }
    totalAttack += weapon.dps.At(level);
    return true;
}

void TrainStats::CountAbilities(Player& player) {
    // Counted first, because reading a slot that is not there adds it.
    const int slots = static_cast<int>(player.Abilities.size());
    for (int slot = 0; slot < slots; ++slot) {
        const auto ability = FindOwned<AbilityData>(player, player.GetAbility(slot));
        // An empty slot still gets an entry, which keeps the list in slot order; abilityCount
        // counts the filled ones.
        abilities.push_back(ability ? Slot{ability->Name, ability->Level + 1} : Slot{});
        abilityCount += ability ? 1 : 0;
    }
}

void TrainStats::Write(JsonWriter& json) const {
    json.BeginObject()
        .Member("totalAttack", totalAttack)
        .Member("totalArmor", totalArmor)
        .Member("totalPassengers", totalPassengers)
        .Member("carsCount", carsCount)
        .Member("abilityCount", abilityCount)
        .Member("rocketLaunchers", rocketLaunchers)
        .Member("heavyGuns", heavyGuns)
        .Member("heavyGunSinisters", heavyGunSinisters)
        .Member("electroGuns", electroGuns)
        .Member("windows", windows);
    // A missing locomotive is written as null, so the key is there either way.
    if (train)
        WritePart(json.Key("train"), *train);
    else
        json.Member("train", nullptr);
    json.Key("cars").BeginArray();
    for (const TrainSlot& car : cars)
        WritePart(json, car);
    json.EndArray();
    WriteSlots(json.Key("abilities"), abilities);
    json.EndObject();
}

} // namespace cinderline
