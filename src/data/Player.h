#pragma once

#include "data/InsertionMap.h"
#include "data/Item.h"
#include "data/Level.h"
#include "data/SavedTime.h"
#include "data/TrainPart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cinderline {

/// Where the player stands with one offer.
struct OfferPart {
    int ShowCount = 0;
    /// Bought.
    bool Completed = false;
    std::string Uid;
};

/// Everything the game remembers about the player. It changes in memory; `StorageManager` saves it.
/// Its lists never hold null.
class Player {
public:
    /// The tutorial step of a player who finished or skipped the tutorial.
    static constexpr int TutorialDone = 1000;

    Player();

    std::string PlayerName = "none";
    InsertionMap<CurrencyType, int> Currencies;
    DateTime FirstLaunch = Never;
    /// 0 until the first launch has been set up.
    int LaunchNumber = 0;
    /// By level index.
    InsertionMap<int, int> BattleAttempts;
    /// Real money.
    float TotalPurchasesAmount = 0;
    /// The moment from which the fuel timer counts.
    DateTime LastFuel = Never;
    int LastBattleSoft = 0;
    int LastLevel = 0;
    bool LastBattleResult = false;
    DateTime LastOfferPopup = Never;
    int LastOfferPopupLevel = 0;
    InsertionMap<std::string, OfferPart> LastOffers;
    /// The bonuses already taken.
    std::vector<std::string> LastBonuses;
    /// Item ids by ability slot.
    InsertionMap<int, int> Abilities;
    std::vector<ItemPtr> Items;
    std::vector<LevelPtr> GameLevels;
    /// The locomotive, then the carriages.
    std::vector<TrainPart> Train;
    /// The current purchase transaction of each store product.
    InsertionMap<std::string, std::string> LastPurchaseTrUid;

    /// Made on first use and never read back from a save, so new in every run.
    const std::string& Uid() const;
    /// `FirstLaunch` in milliseconds since 1970, UTC.
    std::int64_t GetFirstLaunchTime() const;
    PlayerCategoryType PlayerCategory() const;

    // These four store a negative value as 0.
    int Level() const { return _level; }
    void SetLevel(int level);
    /// Seconds.
    int TotalGameTime() const { return _totalGameTime; }
    void SetTotalGameTime(int seconds);
    int TotalBattles() const { return _totalBattles; }
    void SetTotalBattles(int battles);
    int TutorialStep() const { return _tutorialStep; }
    void SetTutorialStep(int step);

    /// The index of the level selected on the roadmap.
    int CurrentGameLevel() const { return _currentGameLevel; }
    /// An index below -1 selects the start level.
    void SetCurrentGameLevel(int index);

    int GetCurrency(CurrencyType currency) const;
    void SetCurrency(int value, CurrencyType currency);
    /// The sum stops at the ends of `int`.
    void AddCurrency(int value, CurrencyType currency);

    /// Adds the offer's part when there is none.
    OfferPart& GetOffer(const std::string& offerId);
    /// Not bought yet. Adds the part like `GetOffer`.
    bool HasOffer(const std::string& offerId);
    void ShowOffer(const std::string& offerId);
    void CompleteOffer(const std::string& offerId);

    /// Already taken.
    bool HasBonus(const std::string& bonusId) const;
    void CompleteBonus(const std::string& bonusId);

    /// Adds the slot, empty, when it is not there yet.
    int GetAbility(int slot);
    void SetAbility(int slot, int id);

    ItemPtr GetItem(int itemId) const;
    /// Replaces the item of the same id, or appends. Refuses an item without an id.
    bool SaveItem(const ItemPtr& item);
    /// Leaves out deleted items, as `GetItemsCount` does.
    std::vector<ItemPtr> GetItems(ItemType type) const;
    /// Null stands for an id that names no item.
    std::vector<ItemPtr> GetItems(const std::vector<int>& ids) const;
    int GetItemsCount(const std::string& dataId) const;
    /// Marks the stored item of the same id, unless it is disabled or deleted.
    void SetItemUse(const ItemPtr& item, bool state);

    LevelPtr FindLevel(int index) const;
    /// The level's entry, bound to its record. A new entry is locked unless it is the start level's.
    LevelPtr LoadLevel(const LevelData& data);
    bool SaveLevel(const LevelPtr& level);

    /// Grows the train to hold the slot, which invalidates references to its other parts.
    TrainPart& GetPart(int trainSlot);
    /// Takes the place of an empty part, or moves the parts from that slot on one back.
    void InsertPart(int trainSlot, TrainPart part);
    void RemovePart(int trainSlot);

    /// Starts a new transaction when asked to, or when the product has none.
    std::string GetPurchaseTrUid(const std::string& productId, bool isNew);
    void SetPurchaseTrUid(const std::string& productId, std::string trUid);

private:
    mutable std::string _uid;
    mutable std::int64_t _firstLaunchTime = -1;
    int _level = 0;
    int _totalGameTime = 0;
    int _totalBattles = 0;
    int _tutorialStep = 0;
    int _currentGameLevel = 0;
};

} // namespace cinderline
