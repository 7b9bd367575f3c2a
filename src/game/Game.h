#pragma once

#include "data/Enums.h"
#include "data/Item.h"
#include "data/Level.h"
#include "engine/content/Template.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "game/EquipShortfall.h"
#include "game/FrameRateSampler.h"
#include "platform/PaymentService.h"
#include "services/telemetry/BattleStats.h"

namespace cinderline {

class BaseObject;
class Carriage;
class CheckPoint;
class Connector;
class Enemy;
class Parallax;
class Train;
class UIAbility;
class UIController;
class WeaponSlot;
struct BonusData;
struct EnemyData;
struct LevelData;
struct OfferData;

/// The controller of the main scene and of the game's flow: start-up, the depot, a battle from its start to its
/// reward, the fuel timer, and keeping the player's record safe. Its parts live in one source file each, named in
/// the sections below. Only the UI controller and the callbacks it hands to world objects and services call it.
class Game final : public Component {
public:
    /// The normal time scale, restored when a pause or the time shift ends.
    static constexpr float TimeScale = 1;
    /// The time scale while the time shift is on.
    static constexpr float TimeShiftValue = 4;
    /// What `LevelIndex` is before anything has been built, and while the depot is.
    static constexpr int NothingLoaded = -100;
    static constexpr int DepotLoaded = -2;

    Handle<UIController> Controller;
    /// Parent of the loaded level or depot and of its checkpoints; emptied on each load.
    Handle<Node> LevelRoot;
    /// Parent of the pooled world objects.
    Handle<Node> PoolRoot;

    /// The controller's own node, parent of spawned enemies and ability effects.
    Node& CachedTransform() const { return GetNode(); }
    /// Null until the first depot or level has been built.
    cinderline::Train* Train() const;
    /// `NothingLoaded`, `DepotLoaded`, or the index of the loaded level (-1 is a level too).
    int LevelIndex() const { return _levelIndex; }
    bool IsLevelLoaded() const { return _levelIndex >= -1; }
    /// Given to every spawned enemy.
    int EnemyLevel() const { return _enemyLevel; }
    int LevelType() const { return _levelType; }
    /// A level run is under way, from its start until its leave routine has built the depot.
    bool IsStarted() const { return _isStarted; }
    /// The start routine has finished.
    bool AllLoaded() const { return _allLoaded; }

    void Describe(Fields& fields) override;
    int CreationOrder() const override { return std::numeric_limits<int>::max(); }
    void Create() override;
    void Start() override { StartRoutine(StartUp()); }
    void Update() override;
    void LateUpdate() override;
    void AppPaused(bool paused) override;
    void AppQuit() override;

    // GameStartUp.cpp: the loading screen's start button, and the reset that returns to the same place.
    void LoadGame();
    /// Stops everything and builds the depot again, 0.2 seconds of real time later.
    void ResetGame();

    // GameDepot.cpp: the train and ability slots, and what a tap in the depot selects.
    /// Builds the player's train around that locomotive, or around the base locomotive when it cannot be used.
    void LoadTrain(int itemId);
    /// Selects again by the depot's view, after the camera moved or the view changed.
    void UpdateLook();
    /// A tap on a world object: a selection in the depot, a tapped fire or weak spot in a level.
    void UpdateSelection(BaseObject* bo);
    void SelectedFastCarriage(bool selected);
    void SelectedFastWeapon(int index, bool selected);
    void SelectedFastAbility(int index, bool selected);
    void ChangeSlotSelection(DepotState state, SlotType slot, bool firstSlot);

    // GameLevel.cpp: starting and building a level, its checkpoints, the time shift and the pause.
    /// False when refused: a run is under way, or there is no fuel (the popup that says so is shown).
    bool StartGame();
    /// Time scale 4 until the next start, spawn, bump-stop or end checkpoint.
    void SetTimeShift();
    /// Stops or restarts game time and sound.
    void OnPause(bool value);

    // GameAbilities.cpp
    /// An ability button was pressed: in the depot it selects the slot, in a level it aims.
    void SelectedAbility(UIAbility& ability);
    /// Shows the aiming area for the slot's ability, or puts away the one that is up.
    bool PrepareAbility(UIAbility& ability);
    /// The ability was dropped at `pos` (splash abilities) or on `bo` (carriage abilities).
    Routine ExecuteAbility(ItemPtr item, BaseObject* bo, Vec2 pos);
    /// Shows the level's scenery layer that marks where splash abilities may be dropped.
    void SetAbilityBottomRegion(bool state);

    // GameEndLevel.cpp
    /// Ends the level once with that result.
    void EndLevel(bool isWin);
    /// The player left the running battle through the menu: it counts as lost, and the game resets.
    void LeaveGame();
    BattleStats GetBattleStats() const;

    // GameEconomy.cpp: buying, upgrading, packs, offers and bonuses.
    /// The buy popup was confirmed for a catalogue entry or a store pack (id 0). A real-money pack is only handed to
    /// the store here; it is granted when the store completes the purchase.
    void BuyItem(const ItemPtr& item);
    /// The sound and message for the outcome of a purchase.
    void BuyItemResult(BuyResult value);
    /// Raises an owned item by one level; false when it is at its highest level or the player cannot pay.
    bool UpgradeItem(const ItemPtr& item);
    /// Grants an out-of-fuel bonus's currencies. Bonuses grant no items.
    void GetBonus(const BonusData* bonus);
    /// The offer popup was answered with buy: hands the offer's purchase to the store.
    void BuyOffer(const OfferData& offer);
    /// The store completed a real-money purchase: grants the pack or the offer bought, and saves at once.
    void OnPurchaseConsumable(const PurchasedProduct& product, const std::string& trUid);
    /// The store did not complete a purchase: nothing is granted and the game goes on.
    void OnPurchaseRefused(const PurchaseRequest& request, PurchaseRefusal refusal);
    /// Adds `count` (negative to spend) to the balance, and shows it.
    void UpdateCurrency(int count, CurrencyType type);
    /// Shows the player's balance of `type` in the top bar.
    void UpdateCurrency(CurrencyType type);

    // GameCatalogue.cpp: what the depot offers for the selection, equipping, and the equipment help.
    /// Fills the catalogue for a locomotive, a carriage or a connector; null means the looked-at part.
    void SetCarriageItems(BaseObject* bo);
    /// Fills the catalogue for a weapon slot; null means the looked-at part's first.
    void SetWeaponItems(WeaponSlot* slot);
    /// Fills the catalogue for an ability slot; null means the first, which is then selected.
    void SetAbilityItems(UIAbility* ability);
    /// Fills the overview with the looked-at part's weapons and the ability slots.
    void SetUserItems();
    /// The equip button: mounts an owned item in the selected place, swaps the locomotive or couples a carriage.
    void EquipItem(const ItemPtr& item);
    /// The unequip button: empties the selected place, or uncouples the looked-at carriage.
    void UnequipItem(const ItemPtr& item);
    /// Whether the equipment help is shown before the roadmap: once a player level and run, when the train is below
    /// the help's minimums for the next level.
    bool CheckTrainEquip();
    /// What the last `CheckTrainEquip` found short; nothing when it returned false.
    const EquipShortfall& LastEquipShortfall() const { return _equipShortfall; }

private:
    /// The ability slots of the depot and the battle.
    static constexpr int AbilitySlots = 5;

    // GameStartUp.cpp
    Routine StartUp();
    Routine LoadConfiguration();
    Routine ConnectBackend();
    void CountLaunch();
    Routine LoadGame(bool fullReset);
    void ClearWorld();
    Routine ResetCoroutine();
    void ResetGameInternal();

    // GameLifecycle.cpp
    void OnAppPaused();
    void OnAppResumed();
    void TakeNotificationIntent();
    int ForegroundSeconds() const;
    void SaveWithPlayTime();
    void OnAppCrash();

    // GameFrame.cpp
    void SampleFrameRate();

    // GameFuel.cpp
    Routine TimeUpdater();
    void FuelTick(const std::string& trUid);
    static bool IsOutOfFuel();
    /// Whole minutes until the next unit of fuel, counted from now; at least 1.
    int MinutesToFuel() const;

    // GameLevel.cpp
    Routine LoadLevel(int index);
    /// Empties the level root, and with it the checkpoints that stood there.
    void ClearLevelRoot();
    /// Makes the level's scenery and checkpoints. Returns where its save points lie on the progress bar.
    std::vector<int> BuildLevel(const LevelData& data);
    /// Counts the attempt and opens the battle's statistics and telemetry.
    void BeginBattle(int index, const LevelData& data);
    /// Makes a checkpoint of the template at `distance` along the track.
    CheckPoint& AddCheckPoint(const TemplateRef& prefab, int distance);
    void FindParallaxes();
    void ResetBattleStats();
    void SetCheckPoint(CheckPoint& point);
    void EndTimeShift();
    void OnBumpStop();

    // GameWaves.cpp
    Routine SpawnCoroutine(int level, int type, std::vector<const EnemyData*> enemies, float wait);
    /// Places one enemy of the wave; false when it found no room.
    bool Spawn(const EnemyData& data, int level, int type);
    void EnemyBroken(Enemy& enemy);
    void CarriageExtinguisher() { ++_battleFires; }
    Routine CheckEnemies();
    void SortEnemies(int defOrder);
    void KillAllEnemies();
    void DropReleasedEnemies();

    // GameAbilities.cpp
    Routine EffectCoroutine(std::string dataId, float fullTime, float moveTime, Vec2 pos, int radius, ItemPtr ability);

    // GameEndLevel.cpp
    void OnTrainBreak();
    Routine LeaveLevel();
    /// The soft currency earned, and its parts as the result popup lists them.
    struct Reward {
        int Save = 0;
        int End = 0;
        int Passengers = 0;
        int PassengerReward = 0;
        int Total = 0;
    };
    Reward ComputeReward(const LevelData& level) const;
    void RecordWin(const LevelPtr& level, bool firstCompletion);
    void LogOutOfFuel(const LevelData& level) const;
    Routine LoadDepot(UICommand command);

    // GameDepot.cpp
    /// Rebuilds the train, the ability slots, the camera and the scenery for the depot or level just loaded.
    void ReInit();
    /// The tutorial's first battle lends a train and abilities that the record never sees.
    void LoadTutorialTrain();
    void LoadTutorialAbilities();
    void ReleaseTrain();
    void TakeTrain(const ItemPtr& item);
    Carriage& LookedAtPart() const;
    int WeaponSlotIndex(const WeaponSlot& slot) const;
    /// Runs `reaction` now when `part` is looked at, otherwise once the camera has arrived there.
    void OnPart(const Carriage& part, std::function<void()> reaction);
    void SelectShowcasePart();
    void SelectConnector(Connector& connector);

    // GameEconomy.cpp
    /// Hands a real-money purchase to the store, which answers through `OnPurchaseConsumable` or
    /// `OnPurchaseRefused`.
    void StartPurchase(const std::string& productId, const std::string& trUid, float price, const std::string& title);
    void ApplyOffer(const OfferData& offer, const std::string& trUid);
    /// Refills the catalogue of the view after its items changed.
    void RefreshCatalogue(bool lookedAtPartInShowcase);

    // GameCatalogue.cpp
    void ApplyWeapon(const ItemPtr& item, WeaponSlot& slot);
    void ApplyAbility(const ItemPtr& item, UIAbility& ability);
    void EquipCarriage(const ItemPtr& item);

    // Shared state (GameStartUp.cpp and GameLifecycle.cpp).
    bool _recordLoaded = false;
    bool _allLoaded = false;
    /// When the present stretch in the foreground began.
    DateTime _launchTime;
    std::optional<DateTime> _lastPausedTime;
    bool _inBackground = false;
    int _levelIndex = NothingLoaded;
    int _enemyLevel = 0;
    int _levelType = 0;
    bool _isStarted = false;
    bool _isWin = false;
    /// Checkpoint, enemy and train events are ignored from then on.
    bool _endLevel = false;
    bool _battleTimeShift = false;
    /// Where the level music stopped, in milliseconds; the next level resumes it there.
    int _lastLevelMusicPosition = 0;

    // Frame-rate sampling (GameFrame.cpp), afresh outside a level run.
    double lastSample = 0;
    FrameRateSampler _frameRate;

    // The train and the depot selection (GameDepot.cpp).
    Handle<cinderline::Train> _train;
    Handle<WeaponSlot> _slot;
    Handle<Connector> _connector;
    Handle<UIAbility> _ability;
    /// The connectors are shown because the train has room for another carriage; the depot's catalogue reads it.
    bool _needConnectors = false;
    Vec2 _startPoint{0};
    std::vector<Handle<Parallax>> _parallaxes;
    /// The player levels for which the equipment help has been shown in this run.
    std::vector<int> _equipHelp;
    EquipShortfall _equipShortfall;

    // The economy (GameEconomy.cpp).
    /// The offer that the player last chose to buy; a completed purchase of another offer grants nothing.
    const OfferData* _lastOffer = nullptr;

    // The level (GameLevel.cpp, GameWaves.cpp).
    std::vector<Handle<CheckPoint>> _checkPoints;
    Handle<CheckPoint> _endPoint;
    Handle<Parallax> _abilityBottomRegion;
    float _levelLength = 0;
    std::vector<Handle<Enemy>> _activeEnemies;
    CheckPointType _currentCheckpoint = CheckPointType::Start;
    /// Entries of the spawn lists started and not yet broken, across all waves under way.
    int _battleCurrentWaveEnemies = 0;

    // The battle's statistics, reset by each level load.
    std::string _battleUid;
    /// The battle has been added to the player's total, by its ending or by leaving it.
    bool _battleCounted = false;
    bool _battleEndSent = false;
    RoutineHandle _leaveRoutine;
    double _battleStartTime = 0;
    int _battleTotalKillsReward = 0;
    int _battleTotalKills = 0;
    int _battleCompletedSavePoints = 0;
    float _battleTotalDamage = 0;
    int _battleInstantKills = 0;
    int _battleFires = 0;
    int _battleTotalAbilitiesUsed = 0;
    InsertionMap<AbilityType, int> _battleAbilities;
};

} // namespace cinderline
