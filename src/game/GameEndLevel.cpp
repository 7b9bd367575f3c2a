/*
 * Ends a battle and brings the player back to the depot. EndLevel fixes the result once and starts
 * LeaveLevel, a coroutine that lets the train roll out, shows the reward, pays it, records
 * progress and then runs LoadDepot. LeaveGame is the early way out: it stops that coroutine and
 * records what is still open. Both paths share _battleCounted and _battleEndSent, so that a battle
 * is counted once and its end is reported once.
 */
#include "game/Game.h"

#include "game/TutorialManager.h"
#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/LevelData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "services/CelvoManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "world/DamageSlot.h"
#include "world/scenery/CheckPoint.h"
#include "world/scenery/FollowCamera.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

namespace cinderline {
namespace {

// NextTutorialStep lifts any lower step to this one, and LoadDepot hands out the starting
// currencies when it finds it.
constexpr int FirstDepotStep = 10;
/// Tutorial steps from here to `LastFirstDepotStep` are the first visit to the depot and its battle.
constexpr int LastFirstDepotStep = 39;
constexpr int UpgradeTutorialStep = 50;
// A win earns the full number; there is no partial score.
constexpr int WinStars = 3;
/// Game seconds before the reward, after the station has closed or the train has stopped.
constexpr float ResultWait = 1.5f;

/// Game seconds in which a winning train of that many parts runs on into the station.
float StationRunTime(std::size_t parts) {
    // Longer trains need more time to run in. A count outside two to four takes the default of
    // 1.5.
    switch (parts) {
    case 2:
        return 2.2f;
    case 3:
        return 3.0f;
    case 4:
        return 4.0f;
    default:
        return ResultWait;
    }
}

// Moves the tutorial on after a battle, won or lost: step 4 becomes 10, steps 10 to 39 become 50,
// and 40 or above stays as it is.
int NextTutorialStep(int step) {
    if (step < FirstDepotStep)
        return FirstDepotStep;
    if (step <= LastFirstDepotStep)
        return UpgradeTutorialStep;
    return step;
}

} // namespace

void Game::EndLevel(bool isWin) {
    // The first result stands. A train that breaks after a win cannot turn it into a defeat, and
    // LeaveLevel is not started twice.
    if (_endLevel)
        return;
    _isWin = isWin;
    _endLevel = true;
    if (IsLevelLoaded())
        _leaveRoutine = StartRoutine(LeaveLevel());
}

void Game::OnTrainBreak() {
    if (_endLevel || _isWin)
        return;
    EndLevel(false);
}

// LeaveGame can stop this routine at any co_await. Each flag that guards against double recording
// is therefore set right after the work it covers, with no wait in between.
Routine Game::LeaveLevel() {
    SoundManager& sound = SoundManager::Instance();
    Player& player = StorageManager::Player();
    // On a win the movement sound plays on while the train runs in; RecordWin stops it.
    if (!_isWin)
        sound.Stop(_train->MoveEmitter);
    // The view stands still while the train rolls into the end station; after a boss it rides on with the train,
    // which would otherwise leave it looking at empty land.
    FollowCamera& camera = *Controller->NCamera;
    camera.AutoFollow = false;
    camera.Follow = _isWin && _currentCheckpoint != CheckPointType::End;
    _train->SetMoveState(_isWin);
    for (const auto& part : _train->Carriages())
        for (const auto& slot : part->DamageSlots)
            slot->ReInit(nullptr, nullptr);

    if (_isWin) {
        co_await Seconds{StationRunTime(_train->Carriages().size())};
        // A level may have no end point, or one without an animator; the train still stops after
        // the same time.
        if (_endPoint && _endPoint->Animator)
            _endPoint->Animator->SetTrigger("Close");
        _train->SetMoveState(false);
    }
    // Added to the run into the station: a winning train of two parts waits 2.2 + 1.5 = 3.7
    // seconds, a defeat only 1.5.
    co_await Seconds{ResultWait};

    const LevelPtr level = StorageManager::GetLevel(_levelIndex);
    const LevelData& data = *level->Data;
    // Must be read before RecordWin sets Complited, or a first win would look like a replay and
    // earn no fuel.
    const bool firstCompletion = !level->Complited;
    player.LastBattleSoft = 0;
    player.LastLevel = _levelIndex;
    player.LastBattleResult = _isWin;
    player.SetTotalBattles(player.TotalBattles() + 1);
    _battleCounted = true;

    // The first tutorial battle shows no result popup and pays no reward.
    if (!IsFirstTutorialBattle()) {
        const Reward reward = ComputeReward(data);
        player.LastBattleSoft = reward.Total;
        // Shared with the popup's callback, which may outlive this coroutine if LeaveGame stops
        // it; a plain local would be gone by then.
        const auto busy = std::make_shared<bool>(true);
        auto close = [this, busy] {
            *busy = false;
            Controller->SetIsInput(false);
        };
        if (_isWin) {
            // Only for display. The condition must match the one in RecordWin, which adds the
            // fuel.
            const int fuel = IsTutorialDone() && firstCompletion ? 1 : 0;
            Controller->ShowWinPopup(WinStars, _battleTotalKills, _battleTotalKillsReward, _battleCompletedSavePoints,
                                     reward.Save, reward.End, reward.Passengers, reward.PassengerReward, fuel, close);
        } else {
            Controller->ShowDefeatPopup(_battleTotalKills, _battleTotalKillsReward, _battleCompletedSavePoints,
                                        reward.Save, close);
        }
        _lastLevelMusicPosition = sound.GetPlayPosition(sound.LevelMusicEmitter);
        const Handle<SoundEmitter>& jingle = _isWin ? sound.WinJingleEmitter : sound.LoseJingleEmitter;
        sound.Play(jingle);
        if (player.TutorialStep() <= LastFirstDepotStep)
            TutorialManager::Instance().ShowWinPopup();
        // Checks once a frame until the popup's callback clears the flag. The soft currency is
        // added only after that, so leaving the game while the popup is open forgoes it.
        while (*busy)
            co_await NextFrame{};
        sound.Stop(jingle);

        UpdateCurrency(player.LastBattleSoft, CurrencyType::Soft);
        CelvoManager::Instance().SendItemTransaction(_battleUid, TransactionType::Get, TransactionReason::Battle,
                                                     ItemType::Currency, "Soft", player.LastBattleSoft,
                                                     player.GetCurrency(CurrencyType::Soft));
    }

    const Item& locomotive = *_train->GetItem();
    FacebookManager::Instance().LogAchievedLevelEvent(_isWin, locomotive.DataId, locomotive.Level);
    if (!IsFirstTutorialBattle()) {
        CelvoManager::Instance().SendBattleEnd(_battleUid, false, GetBattleStats());
        _battleEndSent = true;
    }
    if (IsOutOfFuel())
        LogOutOfFuel(data);
    if (_isWin)
        RecordWin(level, firstCompletion);
    // Must come before LoadDepot, which tests the new step to decide on the starting currencies.
    player.SetTutorialStep(NextTutorialStep(player.TutorialStep()));

    co_await LoadDepot(UICommand::ShowDepot);
    _isStarted = false;
    // Input was switched off when the result popup closed, and comes back only after the depot has
    // faded in.
    Controller->SetIsInput(true);
}

// Example: save points worth 50, 80 and 120 with two passed give 130. A win adds an end reward of
// 200, six passengers at 10 each for 60, and kills worth 45, in total 435. A defeat keeps only 130
// + 45 = 175.
Game::Reward Game::ComputeReward(const LevelData& level) const {
    Reward reward;
    // Keeps the index inside the level's list even if the battle counted more save points than it
    // holds.
    const auto passed = std::min<std::size_t>(level.savePoints.size(), _battleCompletedSavePoints);
    for (std::size_t i = 0; i < passed; ++i)
        reward.Save += level.savePoints[i].reward;
    if (_isWin) {
        reward.End = level.endPoint.reward;
        for (const auto& part : _train->Carriages())
            reward.Passengers += part->GetPassengersCount();
        reward.PassengerReward = reward.Passengers * level.passengerReward;
    }
    reward.Total = reward.End + reward.Save + reward.PassengerReward + _battleTotalKillsReward;
    return reward;
}

void Game::RecordWin(const LevelPtr& level, bool firstCompletion) {
    Player& player = StorageManager::Player();
    const LevelData& data = *level->Data;
    SoundManager::Instance().Stop(_train->MoveEmitter);
    // The player's level only rises here, so replaying an earlier level does not lower it.
    if (player.Level() < data.index)
        player.SetLevel(data.index);
    if (IsTutorialDone() && firstCompletion) {
        UpdateCurrency(1, CurrencyType::Fuel);
        CelvoManager::Instance().SendItemTransaction(_battleUid, TransactionType::Get, TransactionReason::Battle,
                                                     ItemType::Currency, "Fuel", 1,
                                                     player.GetCurrency(CurrencyType::Fuel));
    }
    // A replay of a completed level that already has full stars changes nothing and is not saved
    // again.
    if (!IsFirstTutorialBattle() && (firstCompletion || level->Stars < WinStars)) {
        level->Complited = true;
        level->Stars = WinStars;
        player.SaveLevel(level);
    }
    if (data.nextLevel) {
        player.SetCurrentGameLevel(data.nextLevel->index);
        // Saved only when the win has just opened it.
        if (const LevelPtr next = StorageManager::GetLevel(data.nextLevel->index); !next->Enabled) {
            next->Enabled = true;
            player.SaveLevel(next);
        }
    }
}

// Collects the make-up of the train for one analytics event. It reads the live train, so it has to
// run before the depot replaces the battle.
void Game::LogOutOfFuel(const LevelData& level) const {
    const auto& parts = _train->Carriages();
    std::string sturdiest = "none";
    int mostArmor = 0;
    std::vector<int> carriageLevels;
    std::vector<int> weaponLevels;
    int passengers = 0;
    // Part 0 is the locomotive. It is left out of the carriage levels and the armor comparison,
    // but its weapon slots still count.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Carriage& part = *parts[i];
        if (i > 0) {
            // Levels are stored from 0 and reported from 1 in these lists.
            carriageLevels.push_back(part.Level() + 1);
            const auto& maxArmor = part.Data()->maxArmor;
            // Compares the armor at level 0, not at the carriage's current level. On a tie the
            // earlier carriage stays, and without carriages the name remains "none".
            if (const int armor = maxArmor.At(0); armor > mostArmor) {
                mostArmor = armor;
                sturdiest = part.GetItem()->DataId;
            }
        }
        for (const auto& slot : part.WeaponSlots) {
            const Weapon* weapon = slot->GetWeapon();
            if (!weapon)
                continue;
            // A window counts by its passengers and not as a weapon.
            if (weapon->IsWindow())
                passengers += weapon->Passengers();
            else
                weaponLevels.push_back(weapon->Level() + 1);
        }
    }
    std::vector<int> abilityLevels;
    for (const ItemPtr& ability : StorageManager::LoadAbilities(AbilitySlots))
        if (ability->Id > Item::NewId)
            abilityLevels.push_back(ability->Level + 1);
    const Item& locomotive = *_train->GetItem();
    FacebookManager::Instance().LogOutOfFuelEvent(level.index, locomotive.DataId, locomotive.Level, sturdiest,
                                                  carriageLevels, weaponLevels, abilityLevels, passengers);
}

// Abandons the battle. If it has not been counted yet it goes down as a defeat; if LeaveLevel got
// that far, its result stands. ResetGame comes last, because the statistics still need the train
// and the battle totals.
void Game::LeaveGame() {
    Player& player = StorageManager::Player();
    player.LastBattleSoft = 0;
    // An ending that is already under way stops here; what it has recorded already is not recorded again.
    _leaveRoutine.Stop();
    if (IsLevelLoaded() && !_battleCounted) {
        _battleCounted = true;
        player.LastLevel = _levelIndex;
        player.SetTotalBattles(player.TotalBattles() + 1);
        player.LastBattleResult = false;
    }
    if (IsLevelLoaded() && !_battleEndSent) {
        _battleEndSent = true;
        CelvoManager::Instance().SendBattleEnd(_battleUid, true, GetBattleStats());
    }
    ResetGame();
}

BattleStats Game::GetBattleStats() const {
    BattleStats stats;
    stats.timeInMatch = static_cast<int>(GetScene().Time().Game - _battleStartTime);
    double hpPercents = 0;
    for (const auto& part : _train->Carriages()) {
        // The type test keeps a locomotive without armor out of the number of lost cars, though
        // its armor still enters the average.
        if (part->Type() == ObjectType::Carriage && part->Armor() <= 0)
            ++stats.carsLost;
        // Each part weighs the same whatever its maximum: parts at 100, 50 and 0 percent average
        // 50.
        hpPercents += part->Armor() * 100.0 / part->MaxArmor();
    }
    stats.averagePercentageHpLeft = static_cast<int>(hpPercents / static_cast<double>(_train->Carriages().size()));
    stats.checkpointsNumber = _battleCompletedSavePoints;
    stats.totalKills = _battleTotalKills;
    stats.fires = _battleFires;
    stats.instantKills = _battleInstantKills;
    stats.totalAbilitiesUsed = _battleTotalAbilitiesUsed;
    stats.abilities = _battleAbilities;
    stats.totalDamage = static_cast<int>(_battleTotalDamage);
    stats.avgFps = static_cast<int>(_frameRate.averageFps);
    return stats;
}

Routine Game::LoadDepot(UICommand command) {
    SoundManager& sound = SoundManager::Instance();
    sound.Stop(sound.LevelMusicEmitter);
    // The level may be torn down only once the screen is covered, so the wait must stay ahead of
    // ClearLevelRoot.
    co_await Controller->FadeIn();

    const ConfigData& config = *LoadManager::Config();
    ClearLevelRoot();
    Instantiate(config.depotPrefab, *LevelRoot);
    _startPoint = {static_cast<float>(config.depotStartPoint.Distance), config.depotStartPoint.yPosition};
    FindParallaxes();
    _abilityBottomRegion = nullptr;
    // RefreshCatalogue does nothing until this value is set.
    _levelIndex = DepotLoaded;
    _enemyLevel = 0;

    ReInit();
    Controller->NCamera->Follow = true;
    // A command other than ShowRoadmap opens the depot.
    Controller->DoCommand(command == UICommand::ShowRoadmap ? UICommand::ShowRoadmap : UICommand::ShowDepot, 0);
    TutorialManager::Instance().Check(true);

    Player& player = StorageManager::Player();
    if (player.TutorialStep() == FirstDepotStep) {
        // Sets the balances instead of adding to them, so whatever was earned before this step is
        // replaced. SetCurrency does not go through UpdateCurrency, hence the separate refresh of
        // the display.
        player.SetCurrency(config.maxFuel, CurrencyType::Fuel);
        player.SetCurrency(config.startSoft, CurrencyType::Soft);
        player.SetCurrency(config.startHard, CurrencyType::Hard);
        Controller->UpdateCurrencies();
    }
    _train->HideAllArmorBars();
    sound.Play(sound.DepotMusicEmitter);
    co_await Controller->FadeOut();
}

} // namespace cinderline
