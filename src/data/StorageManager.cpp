#include "data/StorageManager.h"

#include "data/ItemIds.h"
#include "data/LoadManager.h"
#include "data/StorageText.h"
#include "data/records/BonusData.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/OfferData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/Preferences.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"

#include <fmt/format.h>
#include <set>

namespace cinderline {
namespace {

constexpr std::string_view StorageKey = "Storage";
constexpr std::string_view DebugKey = "Debug";

struct State {
    std::optional<Storage> Saved;
    bool Loaded = false;
    std::string SessionUid;
    int DebugSettings = 0;
    ItemIds Ids;
};

State state;

void LogMessage(const std::string& message) {
    DebugManager::LogMessage(Log::Storage, message);
}

std::string LoadString(std::string_view key, std::string_view msg) {
    std::string text = Provided<Preferences>().GetString(key);
    LogMessage(fmt::format("Load {}: {} = {}", msg, key, text));
    return text;
}

void SaveString(std::string_view key, std::string_view val, std::string_view msg) {
    LogMessage(fmt::format("Save {}: {} = {}", msg, key, val));
    Provided<Preferences>().SetString(key, val);
}

std::string LoadStorageText() {
    return LoadString(StorageKey, "storage");
}

const ConfigData& Config() {
    if (const ConfigData* config = LoadManager::Config())
        return *config;
    throw MissingObject("the configuration has not been loaded");
}

/// An item whose record is gone, or has become one of another kind, stays in the saved game but cannot be used.
void BindRecord(Item& item) {
    const BaseData* data = LoadManager::GetItemData(item.DataId);
    item.Data = data && IsRecordOf(item.Type, *data) ? data : nullptr;
    item.Enabled = item.Data && item.Data->enabled;
}

ItemPtr UsableItem(int id, ItemType type) {
    const ItemPtr item = StorageManager::Player().GetItem(id);
    return item && item->Enabled && item->Type == type ? item : nullptr;
}

ItemPtr UsableItemOrPlaceholder(int id, ItemType type) {
    const ItemPtr item = UsableItem(id, type);
    return item ? item : std::make_shared<Item>();
}

/// Stores a new item and returns its id, or that of an empty slot when it was refused.
int Grant(ItemType type, const ShopData& data, int level) {
    const ItemPtr item = MakeItem(type, data, level);
    return StorageManager::SaveItem(item) ? item->Id : Item::EmptyId;
}

bool IsTutorialDone() {
    return StorageManager::Player().TutorialStep() >= Player::TutorialDone;
}

int GrantLocomotive() {
    const TutorialCarriageData& start = Config().startTrain.front();
    const int id = Grant(ItemType::Train, *start.item, IsTutorialDone() ? start.level : 0);
    StorageManager::SaveTrainPartId(0, id);
    return id;
}

void GrantWeapons(int trainSlot, const std::vector<TutorialItemData>& weapons) {
    for (int slot = 0; slot < std::ssize(weapons); ++slot)
        if (const auto& [data, level] = weapons[slot]; data)
            StorageManager::SaveWeaponId(trainSlot, slot, Grant(ItemType::Weapon, *data, level));
}

void GrantAbilities(const std::vector<TutorialItemData>& abilities) {
    for (int slot = 0; slot < std::ssize(abilities); ++slot) {
        const auto& [data, level] = abilities[slot];
        StorageManager::Player().SetAbility(slot, data ? Grant(ItemType::Ability, *data, level) : Item::EmptyId);
    }
}

/// How many guns the part in a train slot has room for; -1 when its record is unknown.
int RoomFor(const Player& player, const TrainPart& part) {
    const ItemPtr item = player.GetItem(part.Id);
    const auto* data = item ? item->DataAs<CarriageData>() : nullptr;
    return data ? data->maxSlots : -1;
}

/// Empties every slot that names an item already mounted in an earlier one. A record edited by hand can mount an
/// item twice; so could an older game, which kept the guns of an engine's or a car's slots beyond the room of the
/// part that replaced it. Building the train leaves the later mount of a carriage or a gun out, yet it would stay in
/// the record and bring the item back there once the first is taken off; an ability would show in both slots. The
/// slots a part has room for are counted first, so that a gun keeps the mount it is seen in.
void DropRepeatedMounts(Player& player) {
    std::set<int> mounted;
    const auto isRepeated = [&](int id) { return id > Item::NewId && !mounted.insert(id).second; };
    const auto drop = [](int id, const std::string& where) {
        LogMessage(fmt::format("Item {0} is mounted twice: dropped from {1}", id, where));
        return Item::EmptyId;
    };
    const auto dropRepeatedGuns = [&](bool inRoom) {
        for (int slot = 0; slot < std::ssize(player.Train); ++slot) {
            TrainPart& part = player.Train[slot];
            const int room = RoomFor(player, part);
            for (const auto& [weaponSlot, id] : InsertionMap{part.Weapons})
                if ((room < 0 || weaponSlot < room) == inRoom && isRepeated(id))
                    part.SetWeapon(weaponSlot,
                                   drop(id, fmt::format("weapon slot {} of train slot {}", weaponSlot, slot)));
        }
    };
    for (int slot = 0; slot < std::ssize(player.Train); ++slot)
        if (TrainPart& part = player.Train[slot]; isRepeated(part.Id))
            part.Id = drop(part.Id, fmt::format("train slot {}", slot));
    dropRepeatedGuns(true);
    dropRepeatedGuns(false);
    for (const auto& [slot, id] : InsertionMap{player.Abilities})
        if (isRepeated(id))
            player.SetAbility(slot, drop(id, fmt::format("ability slot {}", slot)));
}

template <class T>
const T* First(const std::vector<const T*>& records, auto matches) {
    const auto found =
        std::ranges::find_if(records, [&](const T* record) { return record->enabled && matches(*record); });
    return found == records.end() ? nullptr : *found;
}

} // namespace

Storage& StorageManager::Storage() {
    return state.Saved ? *state.Saved : state.Saved.emplace();
}

const std::string& StorageManager::SessionUid() {
    return state.SessionUid;
}

bool StorageManager::LoadStorage() {
    const auto startTime = static_cast<float>(RealTime());
    state.SessionUid = NewGuid();
    state.Saved.emplace();
    state.Loaded = true;

    std::string text = LoadStorageText();
    const bool isFirstLaunch = text.empty();
    if (isFirstLaunch) {
        SaveStorage();
        LogMessage("First launch. Create new storage");
        text = LoadStorageText();
    }
    auto read = ReadStorage(text);
    if (!read) {
        Provided<Preferences>().KeepAside(StorageKey, text);
        LogMessage("Error: deserialize exception. Create new storage");
        SaveStorage();
        read = ReadStorage(LoadStorageText());
    }
    state.Saved = std::move(read);

    for (const ItemPtr& item : Player().Items)
        BindRecord(*item);
    DropRepeatedMounts(Player());
    LoadItems();
    LoadLevels();
    if (CelvoManager* telemetry = CelvoManager::Find())
        telemetry->SendLoadingStep(LoadingStep::PlayerStorage, true, startTime);
    return !isFirstLaunch;
}

bool StorageManager::SaveStorage() {
    Preferences& preferences = Provided<Preferences>();
    if (!state.Loaded && !preferences.GetString(StorageKey).empty())
        return false;
    state.Loaded = true;
    preferences.SetInt(DebugKey, state.DebugSettings);
    SaveString(StorageKey, WriteStorage(Storage()), "storage");
    return preferences.Commit();
}

void StorageManager::InitFirstLaunch() {
    Player().LaunchNumber = 1;
    Player().FirstLaunch = Now();
    Player().SetCurrency(Config().maxFuel, CurrencyType::Fuel);
    Player().SetCurrency(0, CurrencyType::Soft);
    Player().SetCurrency(0, CurrencyType::Hard);
    SaveStorage();
}

void StorageManager::Clear() {
    state = {};
}

int StorageManager::DebugSettings() {
    return state.DebugSettings;
}

void StorageManager::SetDebugSettings(int bits) {
    state.DebugSettings = std::max(bits, 0);
}

void StorageManager::LoadDebugSettings() {
    SetDebugSettings(Provided<Preferences>().GetInt(DebugKey));
}

void StorageManager::LoadItems() {
    state.Ids = {};
    for (const ItemPtr& item : Player().Items)
        state.Ids.ValidateItemId(item->Id);
}

bool StorageManager::SaveItem(const ItemPtr& item) {
    if (item && item->Id == Item::NewId)
        item->Id = state.Ids.Next(item->Type).value_or(Item::EmptyId);
    if (!Player().SaveItem(item))
        return false;
    state.Ids.ValidateItemId(item->Id);
    return true;
}

void StorageManager::ResetItems() {
    Player().Items.clear();
    LoadItems();
    // The ids start again, so an id left in a slot would mount whatever item takes it next.
    Player().Train.clear();
    Player().Abilities = {};
    SaveTrainPartId(0, Item::EmptyId);
}

int StorageManager::LoadTrainPartId(int trainSlot) {
    const int id = Player().GetPart(trainSlot).Id;
    if (trainSlot > 0)
        return ItemIds::InRange(ItemType::Carriage, id) && UsableItem(id, ItemType::Carriage) ? id : Item::EmptyId;
    if (!ItemIds::InRange(ItemType::Train, id))
        return CreateBaseTrain();
    // A whole new base train would also cost the player their carriages' places and their money.
    return UsableItem(id, ItemType::Train) ? id : GrantLocomotive();
}

void StorageManager::SaveTrainPartId(int trainSlot, int id) {
    if (id <= Item::NewId || ItemIds::InRange(ItemType::Train, id) || ItemIds::InRange(ItemType::Carriage, id))
        Player().GetPart(trainSlot).Id = id;
    else
        LogMessage(fmt::format("Error Save Train {0}", id));
}

int StorageManager::CreateBaseTrain() {
    const int locomotiveId = GrantLocomotive();
    if (!IsTutorialDone())
        return locomotiveId;

    const auto& start = Config().startTrain;
    for (int slot = 0; slot < std::ssize(start); ++slot) {
        if (slot > 0)
            SaveTrainPartId(slot, Grant(ItemType::Carriage, *start[slot].item, start[slot].level));
        GrantWeapons(slot, start[slot].weapons);
    }
    GrantAbilities(Config().startAbility);
    Player().SetCurrency(std::max(Player().LastBattleSoft, 0), CurrencyType::Soft);
    return locomotiveId;
}

std::vector<ItemPtr> StorageManager::LoadWeapons(int trainSlot, int weaponsCount) {
    TrainPart& part = Player().GetPart(trainSlot);
    std::vector<ItemPtr> weapons;
    for (int slot = 0; slot < weaponsCount; ++slot)
        weapons.push_back(UsableItemOrPlaceholder(part.GetWeapon(slot), ItemType::Weapon));
    return weapons;
}

std::vector<ItemPtr> StorageManager::LoadAbilities(int slotsCount) {
    std::vector<ItemPtr> abilities;
    for (int slot = 0; slot < slotsCount; ++slot)
        abilities.push_back(UsableItemOrPlaceholder(Player().GetAbility(slot), ItemType::Ability));
    return abilities;
}

void StorageManager::SaveWeaponId(int trainSlot, int weaponSlot, int weaponId) {
    if (weaponId == Item::EmptyId || ItemIds::InRange(ItemType::Weapon, weaponId)) {
        // A gun is mounted in one place: the slot of a part that was swapped for a smaller one may still name it.
        if (weaponId > Item::NewId)
            for (TrainPart& part : Player().Train)
                for (const auto& [slot, id] : InsertionMap{part.Weapons})
                    if (id == weaponId)
                        part.SetWeapon(slot, Item::EmptyId);
        Player().GetPart(trainSlot).SetWeapon(weaponSlot, weaponId);
    } else
        LogMessage(fmt::format("Error Save Weapon[{0}] {1} for part {2}", weaponSlot, weaponId, trainSlot));
}

void StorageManager::LoadLevels() {
    for (const LevelData* level : LoadManager::LevelsData())
        if (level->enabled)
            Player().LoadLevel(*level);
}

LevelPtr StorageManager::GetLevel(int index) {
    const LevelPtr level = Player().FindLevel(index);
    return level && level->Data && level->Data->enabled ? level : Player().FindLevel(Config().startLevel->index);
}

const OfferData* StorageManager::GetCurrentOffer() {
    const LocalTime now = LocalNow();
    // A bought offer makes way for the next one.
    return First(LoadManager::OffersData(), [&](const OfferData& offer) {
        const bool isOpen = offer.noTimer || (offer.fromDate.dateTime <= now && now <= offer.toDate.dateTime);
        return isOpen && offer.fromPlayerLevel <= Player().Level() && Player().HasOffer(offer.dataId);
    });
}

bool StorageManager::CheckOfferPopup() {
    cinderline::Player& player = Player();
    const DateTime now = Now();
    const auto dayOf = [](DateTime moment) { return std::chrono::floor<std::chrono::days>(ToLocal(moment)); };
    if (dayOf(player.LastOfferPopup) < dayOf(now))
        player.LastOfferPopup = now;
    else if (player.LastOfferPopupLevel >= player.Level() || player.Level() % 2 != 0)
        return false;
    player.LastOfferPopupLevel = player.Level();
    return true;
}

const BonusData* StorageManager::GetBonus(BonusType type) {
    const int level = Player().Level();
    return First(LoadManager::BonusesData(), [&](const BonusData& bonus) {
        return bonus.type == type && bonus.fromPlayerLevel <= level && level <= bonus.toPlayerLevel &&
               !Player().HasBonus(bonus.dataId);
    });
}

} // namespace cinderline
