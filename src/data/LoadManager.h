#pragma once

#include "data/Item.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace cinderline {

class BaseObject;
class Bolt;
class Carriage;
class Effect;
class Enemy;
class Node;
class Train;
class Weapon;
struct AbilityData;
struct BoltData;
struct BonusData;
struct CarriageData;
struct ConfigData;
struct EffectData;
struct EnemyData;
struct FuelPackData;
struct HardPackData;
struct LevelData;
struct NotificationsData;
struct OfferData;
struct SoftPackData;
struct TrainData;
struct WeaponData;

/// Loads the records at start-up and keeps a pool of world objects for each one that has a template.
class LoadManager {
public:
    LoadManager() = delete;

    /// Takes a frame for each step. Throws `ContentError`, naming file and field, when the content is broken.
    static Routine Initialize(Node& parent);
    /// The last finished step, 0 to 8.
    static int LoadState();
    /// The pools are built.
    static bool Inited();
    /// The node under which free copies wait.
    static Node* Parent();
    /// Forgets every record and pool. Nothing may still hold one.
    static void Clear();

    // Each list is in the order of its data ids.
    static const std::vector<const LevelData*>& LevelsData();
    static const std::vector<const EnemyData*>& EnemiesData();
    static const std::vector<const WeaponData*>& WeaponsData();
    static const std::vector<const CarriageData*>& CarriagesData();
    static const std::vector<const TrainData*>& TrainsData();
    static const std::vector<const AbilityData*>& AbilitiesData();
    static const std::vector<const EffectData*>& EffectsData();
    static const std::vector<const BoltData*>& BoltsData();
    static const std::vector<const SoftPackData*>& SoftPacksData();
    static const std::vector<const HardPackData*>& HardPacksData();
    static const std::vector<const FuelPackData*>& FuelPacksData();
    static const std::vector<const OfferData*>& OffersData();
    static const std::vector<const BonusData*>& BonusesData();
    /// Null until it is loaded.
    static const ConfigData* Config();
    /// Null when the content has none.
    static const NotificationsData* Notifications();

    /// The enemy, weapon, carriage, train, effect, ability or bolt record of that id, or null.
    static const BaseData* GetItemData(const std::string& dataId);

    // A free copy, still inactive, to be passed to `Get`; null when the record is unknown or has no copies.
    // Asking for a record of another kind throws.
    static Enemy* GetEnemy(const std::string& dataId);
    static Weapon* GetWeapon(const std::string& dataId);
    static Carriage* GetCarriage(const std::string& dataId);
    static Train* GetTrain(const std::string& dataId);
    static Effect* GetEffect(const std::string& dataId);
    static Bolt* GetBolt(const std::string& dataId);

    /// Puts the copy into the world at `parentNode` as `item`, until its `FreeObject` brings it back.
    static void Get(BaseObject& object, ItemPtr item, BaseObject* parent, Node& parentNode);
    /// Frees every copy of every pool, and gives the pools that ran short in the last battle room to spare.
    static void ReInit();
};

} // namespace cinderline
