/*
 * Looks up and changes the player's state in memory, searching its lists from the front by id or
 * index. Looking up an item or a level gives null when nothing matches, so callers test the
 * result. Some look-ups also write: asking for an offer, an ability slot, a train part or a
 * purchase transaction adds the entry when it is missing. Default levels come from
 * `LoadManager::Config()`, so a player made before the configuration is loaded starts at index 0.
 */
#include "data/Player.h"

#include "data/LoadManager.h"
#include "data/records/ConfigData.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

namespace cinderline {
namespace {

constexpr float DolphinAbove = 5;
constexpr float WhaleAbove = 35;
constexpr int LowestLevelIndex = -1;

/// The index of one of the configuration's levels; 0 in a scene that runs without the configuration.
int ConfiguredIndex(const LevelData* ConfigData::*level) {
    const ConfigData* config = LoadManager::Config();
    return config ? (config->*level)->index : 0;
}

// Swaps the first entry with an equal `key` member in place, so the list keeps its order and gains
// no second entry for that key. `entry` must not be null; the callers check that.
template <class T>
void ReplaceOrAppend(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry, int T::*key) {
    const auto found = std::ranges::find(list, (*entry).*key, key);
    if (found == list.end())
        list.push_back(entry);
    else
        *found = entry;
}

} // namespace

Player::Player() : _currentGameLevel(ConfiguredIndex(&ConfigData::tutorial0Level)) {}

const std::string& Player::Uid() const {
    if (_uid.empty())
        _uid = NewGuid();
    return _uid;
}

std::int64_t Player::GetFirstLaunchTime() const {
    // Only a positive count is kept. While `FirstLaunch` is still `Never` the count is negative
    // and is worked out again on the next call; once positive, it no longer follows changes of
    // `FirstLaunch`.
    if (_firstLaunchTime <= 0)
        _firstLaunchTime = duration_cast<std::chrono::milliseconds>(FirstLaunch.time_since_epoch()).count();
    return _firstLaunchTime;
}

// Both limits are exclusive: a total of exactly 5 is still `Minnow`, and exactly 35 is still
// `Dolphin`.
PlayerCategoryType Player::PlayerCategory() const {
    if (TotalPurchasesAmount > WhaleAbove)
        return PlayerCategoryType::Whale;
    return TotalPurchasesAmount > DolphinAbove ? PlayerCategoryType::Dolphin : PlayerCategoryType::Minnow;
}

void Player::SetLevel(int level) {
    _level = std::max(level, 0);
}

void Player::SetTotalGameTime(int seconds) {
    _totalGameTime = std::max(seconds, 0);
}

void Player::SetTotalBattles(int battles) {
    _totalBattles = std::max(battles, 0);
}

void Player::SetTutorialStep(int step) {
    _tutorialStep = std::max(step, 0);
}

void Player::SetCurrentGameLevel(int index) {
    // -1 is kept as it is, while -2 and lower become the start level's index.
    _currentGameLevel = index < LowestLevelIndex ? ConfiguredIndex(&ConfigData::startLevel) : index;
}

int Player::GetCurrency(CurrencyType currency) const {
    const int* amount = Currencies.Find(currency);
    return amount ? *amount : 0;
}

void Player::SetCurrency(int value, CurrencyType currency) {
    Currencies[currency] = value;
}

void Player::AddCurrency(int value, CurrencyType currency) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits because the sum may not fit an `int`: 2147483600 plus 100 is stored as
    // 2147483647. A negative value can take the amount below zero.
    const std::int64_t sum = std::int64_t{GetCurrency(currency)} + value;
    SetCurrency(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())), currency);
}

OfferPart& Player::GetOffer(const std::string& offerId) {
    OfferPart* part = LastOffers.Find(offerId);
    return part ? *part : LastOffers.GetOrAdd(offerId, {.Uid = NewGuid()});
}

bool Player::HasOffer(const std::string& offerId) {
    return !GetOffer(offerId).Completed;
}

void Player::ShowOffer(const std::string& offerId) {
    if (OfferPart* part = LastOffers.Find(offerId))
        ++part->ShowCount;
}

void Player::CompleteOffer(const std::string& offerId) {
    if (OfferPart* part = LastOffers.Find(offerId))
        part->Completed = true;
}

bool Player::HasBonus(const std::string& bonusId) const {
    return std::ranges::find(LastBonuses, bonusId) != LastBonuses.end();
}

void Player::CompleteBonus(const std::string& bonusId) {
    if (!HasBonus(bonusId))
        LastBonuses.push_back(bonusId);
}

int Player::GetAbility(int slot) {
    return Abilities.GetOrAdd(slot, Item::EmptyId);
}

void Player::SetAbility(int slot, int id) {
    Abilities[slot] = id;
}

// An id up to `Item::NewId` gives null without regard to the list. Deleted and disabled items are
// still returned, so a caller that minds must check.
ItemPtr Player::GetItem(int itemId) const {
    const auto found = std::ranges::find(Items, itemId, &Item::Id);
    return itemId > Item::NewId && found != Items.end() ? *found : nullptr;
}

bool Player::SaveItem(const ItemPtr& item) {
    if (!item || item->Id <= Item::NewId)
        return false;
    ReplaceOrAppend(Items, item, &Item::Id);
    return true;
}

std::vector<ItemPtr> Player::GetItems(ItemType type) const {
    std::vector<ItemPtr> found;
    std::ranges::copy_if(Items, std::back_inserter(found),
                         [type](const ItemPtr& item) { return item->Type == type && !item->Deleted; });
    return found;
}

std::vector<ItemPtr> Player::GetItems(const std::vector<int>& ids) const {
    std::vector<ItemPtr> found;
    for (const int id : ids)
        found.push_back(GetItem(id));
    return found;
}

int Player::GetItemsCount(const std::string& dataId) const {
    return static_cast<int>(
        std::ranges::count_if(Items, [&](const ItemPtr& item) { return item->DataId == dataId && !item->Deleted; }));
}

// Changes the stored object, since the one passed in may be another copy with the same id.
void Player::SetItemUse(const ItemPtr& item, bool state) {
    const ItemPtr stored = item ? GetItem(item->Id) : nullptr;
    if (stored && stored->Enabled && !stored->Deleted)
        stored->Used = state;
}

LevelPtr Player::FindLevel(int index) const {
    const auto found = std::ranges::find(GameLevels, index, &cinderline::Level::Index);
    return found == GameLevels.end() ? nullptr : *found;
}

LevelPtr Player::LoadLevel(const LevelData& data) {
    LevelPtr level = FindLevel(data.index);
    if (!level) {
        level = std::make_shared<cinderline::Level>(data.index);
        // Decided for a new entry only, so that the lock state of a saved level survives.
        level->Enabled = data.index == ConfiguredIndex(&ConfigData::startLevel);
        SaveLevel(level);
    }
    level->Data = &data;
    return level;
}

bool Player::SaveLevel(const LevelPtr& level) {
    if (!level)
        return false;
    ReplaceOrAppend(GameLevels, level, &cinderline::Level::Index);
    return true;
}

TrainPart& Player::GetPart(int trainSlot) {
    // A negative slot passes this signed comparison without growing the train, and `at` then
    // throws `std::out_of_range`.
    if (trainSlot >= std::ssize(Train))
        Train.resize(trainSlot + 1);
    return Train.at(trainSlot);
}

// `GetPart` grows the train first, so the insertion point exists. With parts A, B, C, inserting X
// at 1 gives A, X, B, C; if B's id is `Item::EmptyId`, it gives A, X, C.
void Player::InsertPart(int trainSlot, TrainPart part) {
    if (TrainPart& present = GetPart(trainSlot); present.Id == Item::EmptyId)
        present = std::move(part);
    else
        Train.insert(Train.begin() + trainSlot, std::move(part));
}

void Player::RemovePart(int trainSlot) {
    if (trainSlot >= 0 && trainSlot < std::ssize(Train))
        Train.erase(Train.begin() + trainSlot);
}

std::string Player::GetPurchaseTrUid(const std::string& productId, bool isNew) {
    // Without `isNew`, repeated calls for one product return the same transaction id.
    if (isNew || !LastPurchaseTrUid.Find(productId))
        SetPurchaseTrUid(productId, NewGuid());
    return LastPurchaseTrUid[productId];
}

void Player::SetPurchaseTrUid(const std::string& productId, std::string trUid) {
    LastPurchaseTrUid[productId] = std::move(trUid);
}

} // namespace cinderline
