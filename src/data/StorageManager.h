#pragma once

#include "data/Storage.h"

#include <string>
#include <vector>

namespace cinderline {

struct BonusData;
struct OfferData;

/// Owns the saved game: loads and saves it, hands out item ids, and keeps the train's slots valid.
class StorageManager {
public:
    StorageManager() = delete;

    /// Made with its defaults when none has been loaded.
    static cinderline::Storage& Storage();
    static cinderline::Player& Player() { return Storage().Player; }
    static cinderline::Settings& Settings() { return Storage().Settings; }
    /// The id of this run, made by `LoadStorage`.
    static const std::string& SessionUid();

    /// False on the first launch. A text that cannot be read is kept in a file of its own and a new game begins.
    static bool LoadStorage();
    /// False when the write failed; the previous save is then still whole, and the next call tries again.
    /// A saved game that has not been loaded is never written over.
    static bool SaveStorage();
    static void InitFirstLaunch();
    /// Forgets everything without saving.
    static void Clear();

    /// The bits that switch log categories.
    static int DebugSettings();
    static void SetDebugSettings(int bits);
    static void LoadDebugSettings();

    /// Takes note of the item ids in use.
    static void LoadItems();
    /// Stores the item, giving a new one the next id of its type. False when its type has no id left.
    static bool SaveItem(const ItemPtr& item);
    /// Forgets every item. The base train is built when the locomotive's slot is next read.
    static void ResetItems();

    /// The id of the usable locomotive or carriage in the slot, or -1. An empty slot 0 gets the base train.
    static int LoadTrainPartId(int trainSlot);
    static void SaveTrainPartId(int trainSlot, int id);
    /// Builds the start train, which during the tutorial is a bare locomotive, and returns the locomotive's id.
    static int CreateBaseTrain();

    /// One item for each slot; a placeholder stands for an empty slot or an unusable item.
    static std::vector<ItemPtr> LoadWeapons(int trainSlot, int weaponsCount);
    static std::vector<ItemPtr> LoadAbilities(int slotsCount);
    static void SaveWeaponId(int trainSlot, int weaponSlot, int weaponId);

    /// Gives the player an entry for every enabled level.
    static void LoadLevels();
    /// The start level stands in for one that is missing or disabled.
    static LevelPtr GetLevel(int index);

    /// The first offer that is open to the player now, unless it was bought.
    static const OfferData* GetCurrentOffer();
    /// Whether the offer popup may open by itself: once a day, and once at each even level. A yes is remembered.
    static bool CheckOfferPopup();
    /// The first bonus for the situation at the player's level, unless it was taken.
    static const BonusData* GetBonus(BonusType type);
};

} // namespace cinderline
