/*
 * Turns content files into typed records on first request and keeps them as long as the library
 * lives. `Open` lists a folder once and gives each file an empty slot. `Load` fills a slot: the
 * folder's entry in `Folders` chooses the class, and the new record then reads its own fields.
 * `Find` searches the folders in table order, while `LoadAll` walks a single one. Reading a record
 * may ask for others, so `Load` can be entered again before it has finished.
 */
#include "data/RecordLibrary.h"

#include "data/records/BonusData.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/EnemyData.h"
#include "data/records/NotificationsData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"
#include "data/records/WeaponData.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/core/Provided.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

enum class PackKind { Soft, Hard, Fuel };
CINDERLINE_ENUM_NAMES(PackKind, Soft, Hard, Fuel)

enum class CarriageKind { Carriage, Train };
CINDERLINE_ENUM_NAMES(CarriageKind, Carriage, Train)

using RecordPtr = std::unique_ptr<Record>;

template <class T>
RecordPtr Make(const Value&, Fields&) {
    return std::make_unique<T>();
}

/// Looks ahead at a field that the record itself will read.
template <class E>
E Peek(const Value& file, std::string_view name, E fallback) {
    if (const auto value = file.Find(name))
        Read(*value, fallback);
    return fallback;
}

RecordPtr MakeEnemy(const Value& file, Fields&) {
    // A file without `enemyType` counts as `Vehicle`, which gives a plain `EnemyData`.
    const bool isBoss = Peek(file, "enemyType", EnemyType::Vehicle) == EnemyType::Boss;
    return isBoss ? std::make_unique<BossEnemyData>() : std::make_unique<EnemyData>();
}

RecordPtr MakeCarriage(const Value&, Fields& fields) {
    auto kind = CarriageKind::Carriage;
    fields("kind", kind);
    return kind == CarriageKind::Train ? std::make_unique<TrainData>() : std::make_unique<CarriageData>();
}

RecordPtr MakeAbility(const Value& file, Fields&) {
    switch (Peek(file, "type", AbilityType::Fireball)) {
    case AbilityType::Lightning:
        return std::make_unique<AbilityLightningData>();
    case AbilityType::Iceball:
        return std::make_unique<AbilityIceBallData>();
    case AbilityType::Repair:
        return std::make_unique<AbilityRepairData>();
    case AbilityType::Shield:
        return std::make_unique<AbilityShieldData>();
    // Shares the return below the switch, which also serves a file without a `type`.
    case AbilityType::Fireball:
        break;
    }
    return std::make_unique<AbilityFireBallData>();
}

RecordPtr MakePack(const Value&, Fields& fields) {
    PackKind kind{};
    fields.Required("kind", kind);
    if (kind == PackKind::Soft)
        return std::make_unique<SoftPackData>();
    if (kind == PackKind::Hard)
        return std::make_unique<HardPackData>();
    return std::make_unique<FuelPackData>();
}

struct Folder {
    std::string_view Name;
    /// An empty record of the kind that the file asks for.
    RecordPtr (*MakeRecord)(const Value& file, Fields& fields);
};

// The order matters to `Find`: when two folders hold the same data id, the earlier one is tried
// first. A folder can yield several classes, such as the three packs of `Store`, which `LoadAll`
// tells apart by `dynamic_cast`.
constexpr Folder Folders[] = {
    {"Levels", Make<LevelData>},   {"Enemies", MakeEnemy},      {"Weapons", Make<WeaponData>},
    {"Trains", Make<TrainData>},   {"Carriages", MakeCarriage}, {"Abilities", MakeAbility},
    {"Effects", Make<EffectData>}, {"Bolts", Make<BoltData>},   {"Store", MakePack},
    {"Offers", Make<OfferData>},   {"Bonus", Make<BonusData>},  {"Notifications", Make<NotificationsData>},
    {"Config", Make<ConfigData>},
};

std::string FilePath(std::string_view folder, std::string_view dataId) {
    return fmt::format("records/{}/{}.json", folder, dataId);
}

} // namespace

// A file with the right id is read even if `accepts` then refuses it, and the search goes on in
// the later folders.
const Record* RecordLibrary::Find(const std::string& dataId, bool (*accepts)(const Record&)) {
    for (const Folder& folder : Folders) {
        Shelf& shelf = Open(folder.Name);
        if (const auto found = shelf.find(dataId); found != shelf.end())
            if (const Record& record = Load(folder.Name, dataId, found->second); accepts(record))
                return &record;
    }
    return nullptr;
}

std::string RecordLibrary::FileLabel(std::string_view folder, std::string_view dataId) {
    return "content/" + FilePath(folder, dataId);
}

RecordLibrary::Shelf& RecordLibrary::Open(std::string_view folder) {
    // Reports a new shelf just once, so later calls reuse the first listing. Both maps keep their
    // elements in place as they grow, so references to shelves and slots stay valid while a nested
    // load opens other folders.
    const auto [shelf, isNew] = _shelves.try_emplace(std::string(folder));
    if (isNew)
        for (const std::string& dataId : Provided<ContentLibrary>().List("records/" + shelf->first))
            shelf->second.try_emplace(dataId);
    return shelf->second;
}

const Record& RecordLibrary::Load(std::string_view folder, const std::string& dataId, RecordPtr& slot) {
    // A filled slot may belong to a record that is still being read further up the call chain. Its
    // address can be kept, but its fields may not all be set yet.
    if (slot)
        return *slot;
    const Value file = Provided<ContentLibrary>().Load(FilePath(folder, dataId));
    Fields fields(file);
    // Shelved before its fields are read, so that a reference which leads back to it finds it.
    slot = std::ranges::find(Folders, folder, &Folder::Name)->MakeRecord(file, fields);
    // Set before `Describe`, so a reference that leads back here already sees the id.
    slot->dataId = dataId;
    slot->Describe(fields);
    fields.Finish();
    return *slot;
}

} // namespace cinderline
