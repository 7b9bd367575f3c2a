/*
 * Carries a battle from the start button to its last checkpoint. StartGame checks the fuel and
 * starts LoadLevel, which builds the level behind a fade, resets the battle's figures and sets the
 * train moving. From then on the checkpoints drive the battle: each one calls SetCheckPoint when
 * triggered, which starts waves, shows tutorial hints or ends the level. _endLevel, _isStarted and
 * _isWin are the shared state that decides whether such events still count. The time scale is also
 * kept here, so that pausing and the time shift can overlap.
 */
#include "game/Game.h"

#include "game/TutorialManager.h"
#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/BonusData.h"
#include "data/records/LevelData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "services/CelvoManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "world/DamageSlot.h"
#include "world/enemies/Enemy.h"
#include "world/scenery/CheckPoint.h"
#include "world/scenery/FollowCamera.h"
#include "world/scenery/Parallax.h"
#include "world/train/Train.h"

namespace cinderline {
namespace {

/// Drags further back than this are undone at the bump stop.
constexpr float BumpStopLookBack = -200;
// The range for the fuel hint excludes this step and includes the last one, so it covers steps 11
// to 39.
constexpr int FirstDepotStep = 10;
/// The hints on fuel and fires belong to the first visit to the depot and its battle, which end here.
constexpr int LastFirstDepotStep = 39;

} // namespace

// Returns true as soon as loading has begun, not when the level is ready. _isStarted is raised
// before the routine starts, so a second press during the fade is refused.
bool Game::StartGame() {
    if (_isStarted)
        return false;
    Player& player = StorageManager::Player();
    // Fuel is only checked here; LoadLevel takes the one unit once the level is built. While the
    // tutorial lasts, a battle neither needs nor costs fuel.
    if (IsTutorialDone() && IsOutOfFuel()) {
        if (const BonusData* bonus = StorageManager::GetBonus(BonusType::OutOfFuel))
            Controller->ShowBonusPopup(*bonus);
        else
            Controller->ShowNoFuelPopup(MinutesToFuel());
        return false;
    }

    _needConnectors = _train->UpdateConnectors(false);
    SoundManager::Instance().Play(SoundManager::Instance().StartGameEmitter);
    _endLevel = false;
    _isStarted = true;
    _train->ResetAnySelection(false);
    const Item& locomotive = *_train->GetItem();
    FacebookManager::Instance().LogLevelStartEvent(locomotive.DataId, locomotive.Level);
    StartRoutine(LoadLevel(player.CurrentGameLevel()));
    return true;
}

// Also awaited directly by LoadGame for the first tutorial battle, without StartGame, which is why
// it sets _endLevel and _isStarted itself.
Routine Game::LoadLevel(int index) {
    SoundManager& sound = SoundManager::Instance();
    sound.Stop(sound.DepotMusicEmitter);
    co_await Controller->FadeIn();

    const LevelData& data = *StorageManager::GetLevel(index)->Data;
    const std::vector<int> saveMarks = BuildLevel(data);
    BeginBattle(index, data);
    ReInit();
    // The marks were worked out while the level was built but are handed over here, after ReInit.
    Controller->SetSavePoints(saveMarks);
    if (IsTutorialDone()) {
        UpdateCurrency(-1, CurrencyType::Fuel);
        CelvoManager::Instance().SendItemTransaction(_battleUid, TransactionType::Spend, TransactionReason::Battle,
                                                     ItemType::Currency, "Fuel", 1,
                                                     StorageManager::Player().GetCurrency(CurrencyType::Fuel));
    }
    Controller->DoCommand(UICommand::ShowLevel, index);
    Controller->SetCarriages(_train->Carriages());
    Controller->AbilitiesPanelState(!IsFirstTutorialBattle());
    sound.Play(sound.LevelMusicEmitter, _lastLevelMusicPosition);

    FollowCamera& camera = *Controller->NCamera;
    camera.AutoFollow = true;
    camera.Follow = false;
    _train->SetMoveState(true);
    _endLevel = false;
    _isStarted = true;
    _needConnectors = _train->UpdateConnectors(false);
    sound.Play(_train->MoveEmitter);
    _train->OnBreak.Add(this, &Game::OnTrainBreak);
    co_await Controller->FadeOut();
}

void Game::ClearLevelRoot() {
    // The checkpoints live under this root, so the list and _endPoint are cleared with it;
    // otherwise OnBumpStop could reach a destroyed end point.
    LevelRoot->DestroyChildren();
    _checkPoints.clear();
    _endPoint = nullptr;
}

// Builds the scenery and checkpoints under LevelRoot and returns the save marks. The start and end
// points must be placed before the save points, because the marks are measured from _startPoint
// and divided by _levelLength.
std::vector<int> Game::BuildLevel(const LevelData& data) {
    ClearLevelRoot();
    Instantiate(data.levelPrefab, *LevelRoot);
    AddCheckPoint(data.startPointPrefab, data.startPoint.Distance);
    _startPoint = {static_cast<float>(data.startPoint.Distance), data.startPoint.yPosition};
    FindParallaxes();
    AddCheckPoint(data.bumpstopPointPrefab, data.bumpstopPoint.Distance);
    _endPoint = &AddCheckPoint(data.endPointPrefab, data.endPoint.Distance);
    _levelLength = std::abs(_endPoint->GetNode().Position().x - _startPoint.x);

    // Where the save points lie on the progress bar, in percent.
    std::vector<int> saveMarks;
    for (const SavePointData& save : data.savePoints) {
        AddCheckPoint(data.savePointPrefab, save.Distance);
        // With the start at 100 and the end at 500, a save point at 300 lies at 200 * 100 / 400 =
        // 50 percent.
        saveMarks.push_back(static_cast<int>((static_cast<float>(save.Distance) - _startPoint.x) * 100 / _levelLength));
    }
    ResetBattleStats();
    // The checkpoint is given the address of the spawn record, which SetCheckPoint casts back from
    // Data() when the train arrives.
    for (const SpawnPointData& spawn : data.spawnPoints)
        AddCheckPoint(data.spawnPointPrefab, spawn.Distance).ReInit(&spawn);
    // Done last, once the list is complete: a checkpoint added after this loop would trigger
    // nothing.
    for (const auto& point : _checkPoints)
        point->OnTrigger = [this](CheckPoint& reached) { SetCheckPoint(reached); };
    return saveMarks;
}

void Game::BeginBattle(int index, const LevelData& data) {
    Player& player = StorageManager::Player();
    _levelIndex = index;
    _enemyLevel = data.enemyLevel;
    _levelType = data.levelType;
    player.LastBattleSoft = 0;
    player.LastLevel = _levelIndex;
    // The first tutorial battle gets no new id, start time or attempt count, and its start is not
    // reported. The level fields and LastLevel above are set for it all the same.
    if (IsFirstTutorialBattle())
        return;
    _battleUid = NewGuid();
    _battleStartTime = GetScene().Time().Game;
    ++player.BattleAttempts[player.CurrentGameLevel()];
    CelvoManager::Instance().SendBattleStart(_battleUid);
}

CheckPoint& Game::AddCheckPoint(const TemplateRef& prefab, int distance) {
    Node& node = Instantiate(prefab, *LevelRoot);
    node.SetLocalPosition({static_cast<float>(distance), 0});
    CheckPoint& point = node.Require<CheckPoint>();
    _checkPoints.emplace_back(&point);
    return point;
}

void Game::FindParallaxes() {
    _parallaxes.clear();
    _abilityBottomRegion = nullptr;
    for (Parallax* parallax : LevelRoot->GetAllInChildren<Parallax>()) {
        _parallaxes.emplace_back(parallax);
        // The first hideable layer found is kept; later ones do not replace it.
        if (parallax->CanHide && !_abilityBottomRegion)
            _abilityBottomRegion = parallax;
    }
}

// The count of enemies left in the wave is not reset here but at the Start checkpoint.
void Game::ResetBattleStats() {
    _battleTotalDamage = 0;
    _battleInstantKills = 0;
    _battleFires = 0;
    _battleTotalAbilitiesUsed = 0;
    _battleTotalKillsReward = 0;
    _battleTotalKills = 0;
    _battleCompletedSavePoints = 0;
    _isWin = false;
    _battleCounted = false;
    _battleEndSent = false;
    _battleAbilities = {};
}

void Game::SetCheckPoint(CheckPoint& point) {
    // Once the level has ended, checkpoints that the train still crosses change nothing.
    if (_endLevel || _isWin)
        return;
    _currentCheckpoint = point.Type();
    const int step = StorageManager::Player().TutorialStep();
    switch (point.Type()) {
    case CheckPointType::Start:
        EndTimeShift();
        _battleCurrentWaveEnemies = 0;
        if (step > FirstDepotStep && step <= LastFirstDepotStep)
            TutorialManager::Instance().ShowFuelWarning();
        break;
    case CheckPointType::Save:
        ++_battleCompletedSavePoints;
        if (_battleCompletedSavePoints == 1 && IsFirstTutorialBattle())
            TutorialManager::Instance().ShowAbilityWarning();
        else if (_battleCompletedSavePoints == 1 && step <= LastFirstDepotStep)
            TutorialManager::Instance().ShowFireWarning();
        // In the first tutorial battle the second save point sets the train on fire, to be put out by tapping.
        if (IsFirstTutorialBattle() && _battleCompletedSavePoints == 2) {
            _train->BurnAll();
            TutorialManager::Instance().ShowFirstFireHint();
        }
        break;
    case CheckPointType::Spawn:
        EndTimeShift();
        if (const auto* spawn = static_cast<const SpawnPointData*>(point.Data())) {
            // Added, not assigned: if 3 enemies are left when a spawn point with 4 is reached, the
            // wave counts 7 and is cleared only after them all.
            _battleCurrentWaveEnemies += static_cast<int>(spawn->Enemies.size());
            StartRoutine(SpawnCoroutine(_enemyLevel, _levelType, spawn->Enemies, spawn->Wait));
        }
        break;
    case CheckPointType::BumpStop:
        EndTimeShift();
        OnBumpStop();
        break;
    case CheckPointType::End:
        EndTimeShift();
        _isWin = true;
        _endLevel = true;
        if (IsLevelLoaded())
            _leaveRoutine = StartRoutine(LeaveLevel());
        break;
    }
}

void Game::OnBumpStop() {
    for (const auto& enemy : _activeEnemies) {
        if (!enemy)
            continue;
        // The slot is freed before the enemy loses its target, so that it no longer stands as
        // taken by this enemy.
        if (enemy->DamageSlot)
            enemy->DamageSlot->ReInit(nullptr, nullptr);
        enemy->SetTarget(nullptr, nullptr);
    }
    if (Controller->NCamera->Offset() < BumpStopLookBack)
        Controller->LookAt(0);
    if (_endPoint && _endPoint->Animator)
        _endPoint->Animator->SetTrigger("Open");
}

void Game::SetTimeShift() {
    GetScene().SetTimeScale(TimeShiftValue);
    _battleTimeShift = true;
}

void Game::EndTimeShift() {
    if (_battleTimeShift) {
        GetScene().SetTimeScale(TimeScale);
        _battleTimeShift = false;
    }
    // Runs even when no shift is active, because EnemyBroken may have put the offer on screen
    // without the player using it.
    Controller->ShowTimeShift(false);
}

void Game::OnPause(bool value) {
    // A pause wins over everything. On resuming, a time shift that was running continues at its
    // own scale, because _battleTimeShift is left untouched by the pause.
    GetScene().SetTimeScale(value ? 0 : _battleTimeShift ? TimeShiftValue : TimeScale);
    SoundManager::Instance().SetPauseSound(value);
}

} // namespace cinderline
