/*
 * Loads the game's records over several frames, then makes pooled copies of the world objects they
 * describe. Everything lives in one static state, which Initialize fills, the getters read and
 * Clear resets. Records go into typed lists first; BuildPools then enters them by data id and
 * TryOutPlaces checks the level and depot templates. To use a world object, a caller takes a copy
 * from a getter such as GetEnemy and passes it to Get, which places and activates it. The copy's
 * own events later bring it back.
 */
#include "data/LoadManager.h"

#include "data/RecordLibrary.h"
#include "data/records/BonusData.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/EnemyData.h"
#include "data/records/NotificationsData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"
#include "data/records/WeaponData.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Node.h"
#include "world/ObjectPooling.h"
#include "world/effects/Effect.h"
#include "world/enemies/Enemy.h"
#include "world/train/Train.h"
#include "world/weapons/Bolt.h"
#include "world/weapons/Weapon.h"

#include <fmt/format.h>
#include <set>

namespace cinderline {
namespace {

constexpr int WeaponCopies = 2;
constexpr int BoltCopies = 6;

/// A registered record, and its copies when it has any.
struct PoolPart {
    const BaseData* Data = nullptr;
    // The label of the record's file, kept for error messages.
    std::string File;
    // Empty for abilities, disabled records, records without a prefab and counts of zero or less.
    std::optional<ObjectPooling> Pool;
};

struct State {
    RecordLibrary Records;
    std::vector<const LevelData*> Levels;
    std::vector<const EnemyData*> Enemies;
    std::vector<const WeaponData*> Weapons;
    std::vector<const CarriageData*> Carriages;
    std::vector<const TrainData*> Trains;
    std::vector<const AbilityData*> Abilities;
    std::vector<const EffectData*> Effects;
    std::vector<const BoltData*> Bolts;
    std::vector<const SoftPackData*> SoftPacks;
    std::vector<const HardPackData*> HardPacks;
    std::vector<const FuelPackData*> FuelPacks;
    std::vector<const OfferData*> Offers;
    std::vector<const BonusData*> Bonuses;
    const ConfigData* Config = nullptr;
    const NotificationsData* Notifications = nullptr;

    // Keyed by data id across all registered kinds, so an enemy and a bolt cannot share an id.
    std::map<std::string, PoolPart> Pools;
    Handle<Node> Parent;
    // The number of load steps finished, from 0 to 8.
    int LoadState = 0;
    bool Inited = false;
};

State state;

template <class T>
void Load(std::string_view folder, std::vector<const T*>& list) {
    list = state.Records.LoadAll<T>(folder);
}

template <class T>
const T* LoadFirst(std::string_view folder) {
    const auto records = state.Records.LoadAll<T>(folder);
    // Null when the folder holds no such record. Notifications may stay null; LoadEconomyAndConfig
    // refuses a null Config.
    return records.empty() ? nullptr : records.front();
}

void LoadCarriages() {
    Load("Carriages", state.Carriages);
    // A locomotive's record is also a CarriageData, so without this one found here would be listed
    // as a carriage.
    std::erase_if(state.Carriages, [](const CarriageData* data) { return !IsRecordOf(ItemType::Carriage, *data); });
}

void LoadEffectsAndBolts() {
    Load("Effects", state.Effects);
    Load("Bolts", state.Bolts);
}

void LoadEconomyAndConfig() {
    // The three kinds of pack share a folder; the element type of each list tells the calls apart.
    Load("Store", state.SoftPacks);
    Load("Store", state.HardPacks);
    Load("Store", state.FuelPacks);
    Load("Offers", state.Offers);
    Load("Bonus", state.Bonuses);
    state.Notifications = LoadFirst<NotificationsData>("Notifications");
    state.Config = LoadFirst<ConfigData>("Config");
    // TryOutPlaces dereferences the config, so loading must not get past this point without one.
    if (!state.Config) {
        EngineLog::Error("No config found");
        throw ContentError("content/records/Config: No config found");
    }
}

// Initialize runs one entry per frame and counts it in LoadState, so adding or merging entries
// changes the final count.
constexpr void (*LoadSteps[])() = {
    [] { Load("Levels", state.Levels); },
    [] { Load("Enemies", state.Enemies); },
    [] { Load("Weapons", state.Weapons); },
    LoadCarriages,
    [] { Load("Trains", state.Trains); },
    [] { Load("Abilities", state.Abilities); },
    LoadEffectsAndBolts,
    LoadEconomyAndConfig,
};

PoolPart& Register(std::string_view folder, const BaseData& data) {
    const std::string file = RecordLibrary::FileLabel(folder, data.dataId);
    // An id that is already taken leaves the first entry untouched, which lets the message name
    // both files.
    const auto [entry, isNew] = state.Pools.try_emplace(data.dataId, PoolPart{&data, file});
    if (!isNew)
        throw ContentError(fmt::format("{}: the data id \"{}\" is taken by {}", file, data.dataId, entry->second.File));
    return entry->second;
}

/// Registers the record with `count` copies of its template, whose root must be an `Object`.
template <class Object>
void RegisterPooled(std::string_view folder, const auto& data, int count) {
    // Comes before the early return, so GetItemData also finds records that get no copies, and a
    // disabled record still reserves its id.
    PoolPart& part = Register(folder, data);
    if (!data.prefab || count <= 0)
        return;
    // Serves two failures: the template has no object at its root, or has one of another class.
    const std::string wrongKind = fmt::format("{}: prefab: the template has no {}", part.File, TypeName<Object>());
    try {
        part.Pool.emplace(count, data.prefab, *state.Parent);
    } catch (const MissingObject&) {
        throw ContentError(wrongKind);
    }
    // All copies come from the same prefab, so checking one is enough. A later mismatch in
    // FreeCopy then means that the caller asked for the wrong kind.
    if (!dynamic_cast<Object*>(&part.Pool->Get()))
        throw ContentError(wrongKind);
}

void BuildPools() {
    // Without this, a second Initialize would collide with the ids registered by the first.
    state.Pools.clear();
    for (const EnemyData* data : state.Enemies)
        RegisterPooled<Enemy>("Enemies", *data, data->enabled ? data->poolCount : 0);
    for (const WeaponData* data : state.Weapons)
        RegisterPooled<Weapon>("Weapons", *data, data->enabled ? WeaponCopies : 0);
    for (const CarriageData* data : state.Carriages)
        RegisterPooled<Carriage>("Carriages", *data, data->enabled ? 1 : 0);
    for (const TrainData* data : state.Trains)
        RegisterPooled<Train>("Trains", *data, data->enabled ? 1 : 0);
    for (const EffectData* data : state.Effects)
        RegisterPooled<Effect>("Effects", *data, 1);
    // Abilities have no copies in the world; they are entered so that their ids are unique and can
    // be looked up.
    for (const AbilityData* data : state.Abilities)
        Register("Abilities", *data);
    for (const BoltData* data : state.Bolts)
        RegisterPooled<Bolt>("Bolts", *data, BoltCopies);
}

/// A template's fields are only read when it is made. Making each place once finds its faults now, not mid-game.
void TryOutPlaces() {
    std::set<TemplateRef> tried;
    const auto tryOut = [&](const TemplateRef& place) {
        // An empty reference is skipped, and a place shared by several levels is made once. The
        // instance is only a trial and is destroyed at once.
        if (place && tried.insert(place).second)
            Instantiate(place, *state.Parent, true).Destroy();
    };
    tryOut(state.Config->depotPrefab);
    for (const LevelData* level : state.Levels)
        for (const TemplateRef& place : {level->levelPrefab, level->startPointPrefab, level->savePointPrefab,
                                         level->spawnPointPrefab, level->bumpstopPointPrefab, level->endPointPrefab})
            tryOut(place);
}

// Null means an unknown id or a record without copies, which callers must expect. Asking for the
// wrong kind, such as GetWeapon with the id of a pooled enemy, throws instead.
template <class Object>
Object* FreeCopy(const std::string& dataId) {
    const auto found = state.Pools.find(dataId);
    if (found == state.Pools.end() || !found->second.Pool)
        return nullptr;
    if (auto* copy = dynamic_cast<Object*>(&found->second.Pool->Get()))
        return copy;
    throw std::logic_error(fmt::format("the copies of \"{}\" are no {}", dataId, TypeName<Object>()));
}

// The pools' parent owns these two listeners, and is the key by which each takes itself off again.

void ObjectReInit(BaseObject& object) {
    // Undoes what Get set up: the item and parent are dropped, and the node goes back under the
    // pools' parent.
    object.ReInit(nullptr, nullptr);
    object.OnReInit.Remove(&*state.Parent);
    object.GetNode().SetParent(*state.Parent);
}

void Put(BaseObject& object) {
    // Get adds this listener anew at each handing out. Here the node is only hidden; it stays
    // where it is in the tree until ObjectReInit moves it.
    object.OnFree.Remove(&*state.Parent);
    object.GetNode().SetActive(false);
}

} // namespace

// A null value is a valid "none", while an unknown id or a record of another kind is an error. The
// search goes through Records and not Pools, since the pools are only built after every load step.
const Record* ReadRecordReference(const Value& dataId, const std::type_info& kind, bool (*isOfKind)(const Record&)) {
    if (dataId.IsNull())
        return nullptr;
    if (const Record* record = state.Records.Find(dataId.AsText(), isOfKind))
        return record;
    dataId.Fail(fmt::format("there is no {} \"{}\" in content/records", Demangle(kind.name()), dataId.AsText()));
}

Routine LoadManager::Initialize(Node& parent) {
    state.Parent = &parent;
    state.LoadState = 0;
    // Gives up a frame before the first step, while LoadState is still 0.
    co_await NextFrame{};
    for (const auto step : LoadSteps) {
        step();
        // Counted after the step has returned: 3 means that levels, enemies and weapons are in.
        ++state.LoadState;
        co_await NextFrame{};
    }
    // Needs all the lists, so it follows the last step.
    BuildPools();
    TryOutPlaces();
    // Set last, so a throw in any step, in the pools or in the trial leaves it false. Until then
    // App::OnLog takes an exception logged on the main thread for a load fault.
    state.Inited = true;
    co_await NextFrame{};
}

int LoadManager::LoadState() {
    return state.LoadState;
}

bool LoadManager::Inited() {
    return state.Inited;
}

Node* LoadManager::Parent() {
    return state.Parent.Get();
}

void LoadManager::Clear() {
    // Drops the lists and pools and sets LoadState and Inited back, so the next run starts from
    // nothing. App does this after its scene is destroyed.
    state = {};
}

// This and the list getters below return the state's own vectors, which are empty until their load
// step has run and again after Clear. Disabled records are not filtered out here, so callers check
// for them.
const std::vector<const LevelData*>& LoadManager::LevelsData() {
    return state.Levels;
}

const std::vector<const EnemyData*>& LoadManager::EnemiesData() {
    return state.Enemies;
}

const std::vector<const WeaponData*>& LoadManager::WeaponsData() {
    return state.Weapons;
}

const std::vector<const CarriageData*>& LoadManager::CarriagesData() {
    return state.Carriages;
}

const std::vector<const TrainData*>& LoadManager::TrainsData() {
    return state.Trains;
}

const std::vector<const AbilityData*>& LoadManager::AbilitiesData() {
    return state.Abilities;
}

const std::vector<const EffectData*>& LoadManager::EffectsData() {
    return state.Effects;
}

const std::vector<const BoltData*>& LoadManager::BoltsData() {
    return state.Bolts;
}

const std::vector<const SoftPackData*>& LoadManager::SoftPacksData() {
    return state.SoftPacks;
}

const std::vector<const HardPackData*>& LoadManager::HardPacksData() {
    return state.HardPacks;
}

const std::vector<const FuelPackData*>& LoadManager::FuelPacksData() {
    return state.FuelPacks;
}

const std::vector<const OfferData*>& LoadManager::OffersData() {
    return state.Offers;
}

const std::vector<const BonusData*>& LoadManager::BonusesData() {
    return state.Bonuses;
}

// Null until the last load step has run.
const ConfigData* LoadManager::Config() {
    return state.Config;
}

const NotificationsData* LoadManager::Notifications() {
    return state.Notifications;
}

// Knows only what BuildPools registered: store packs, offers and bonuses give null, as does any id
// before the pools are built.
const BaseData* LoadManager::GetItemData(const std::string& dataId) {
    const auto found = state.Pools.find(dataId);
    return found == state.Pools.end() ? nullptr : found->second.Data;
}

Enemy* LoadManager::GetEnemy(const std::string& dataId) {
    return FreeCopy<Enemy>(dataId);
}

Weapon* LoadManager::GetWeapon(const std::string& dataId) {
    return FreeCopy<Weapon>(dataId);
}

Carriage* LoadManager::GetCarriage(const std::string& dataId) {
    return FreeCopy<Carriage>(dataId);
}

Train* LoadManager::GetTrain(const std::string& dataId) {
    return FreeCopy<Train>(dataId);
}

Effect* LoadManager::GetEffect(const std::string& dataId) {
    return FreeCopy<Effect>(dataId);
}

Bolt* LoadManager::GetBolt(const std::string& dataId) {
    return FreeCopy<Bolt>(dataId);
}

// Completes the handing out of a copy. The getters above only pick one; it is neither placed nor
// active because of them until it comes through here.
void LoadManager::Get(BaseObject& object, ItemPtr item, BaseObject* parent, Node& parentNode) {
    Node& node = object.GetNode();
    node.SetParent(parentNode);
    // Measured from the new parent, so it follows SetParent.
    node.SetLocalPosition(Vec2{0});
    node.SetActive(true);
    object.ReInit(std::move(item), parent);
    object.ShowDebugInfo(false);
    // Keyed by the pools' parent, the same key with which ObjectReInit and Put take themselves
    // off.
    object.OnReInit.Add(&*state.Parent, ObjectReInit);
    object.OnFree.Add(&*state.Parent, Put);
}

void LoadManager::ReInit() {
    for (auto& [dataId, part] : state.Pools) {
        // Records entered without copies have nothing to reset. The records and their ids stay
        // registered throughout.
        if (part.Pool) {
            part.Pool->ReInit();
            part.Pool->WarmUp();
        }
    }
}

} // namespace cinderline
