/*
 * Spawns the enemies of a wave, counts them down as they break and keeps their drawing order. A
 * spawn checkpoint starts SpawnCoroutine, which places enemies one by one through Spawn; their
 * callbacks feed the battle's totals and lead to EnemyBroken, which decides what follows a cleared
 * wave. CheckEnemies runs alongside for the whole session, sorting in a level and emptying the
 * list in the depot. _activeEnemies holds handles, so released enemies are dropped before the list
 * is used for sorting.
 */
#include "game/Game.h"

#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/EnemyData.h"
#include "ui/UIController.h"
#include "world/enemies/Enemy.h"
#include "world/train/Train.h"

namespace cinderline {
namespace {

/// Game seconds between the spawn checkpoint and the wave's first enemy.
constexpr float SpawnDelay = 0.5f;
/// Game seconds between two passes of the enemy check.
constexpr float EnemyCheckInterval = 0.1f;

/// The drawing order above which vehicles are stacked: that of the first vehicle's template, or 0 without one.
int VehicleBaseOrder() {
    // A vehicle whose template cannot be had is passed over for the next one.
    for (const EnemyData* data : LoadManager::EnemiesData())
        if (data->enemyType == EnemyType::Vehicle)
            if (const Enemy* enemy = LoadManager::GetEnemy(data->dataId))
                return enemy->Visual->SortingOrder();
    return 0;
}

} // namespace

Routine Game::SpawnCoroutine(int level, int type, std::vector<const EnemyData*> enemies, float wait) {
    co_await Seconds{SpawnDelay};
    // The battle can end during a wait, so this is checked after each one before another enemy is
    // placed.
    if (_endLevel)
        co_return;
    for (const EnemyData* data : enemies) {
        // An entry that could not be placed is still counted in the wave, which can then never read as cleared.
        if (!data || !Spawn(*data, level, type))
            continue;
        co_await Seconds{wait};
        if (_endLevel)
            co_return;
    }
}

bool Game::Spawn(const EnemyData& data, int level, int type) {
    Enemy* enemy = LoadManager::GetEnemy(data.dataId);
    if (!enemy)
        return false;
    LoadManager::Get(*enemy, MakeItem(ItemType::Enemy, data, level), nullptr, CachedTransform());

    Carriage* target = _train.Get();
    Vec2 spawnPoint;
    // A moving enemy chooses its carriage first, because its spawn point depends on it; a boss
    // takes its point from the train instead. One that cannot move keeps the train itself as its
    // target.
    if (enemy->CanMove()) {
        target = &enemy->FindTarget(*_train);
        spawnPoint = enemy->SubType() == EnemyType::Boss ? _train->GetSpawnPoint(EnemyType::Boss)
                                                         : target->GetSpawnPoint(enemy->SubType());
    } else {
        spawnPoint = _train->GetSpawnPoint(enemy->SubType());
    }
    // A zero vector means there is no place for this enemy. It is given back before it is listed
    // or gets callbacks, so nothing has to be undone.
    if (spawnPoint == Vec2{0}) {
        enemy->FreeObject();
        return false;
    }

    enemy->GetNode().SetPosition(spawnPoint);
    enemy->SetTarget(_train.Get(), target);
    enemy->SetMapType(type);
    _activeEnemies.emplace_back(enemy);
    enemy->OnBroken = [this](Enemy& broken) { EnemyBroken(broken); };
    enemy->OnCriticalDamage = [this] { ++_battleInstantKills; };
    enemy->OnDamage = [this](float damage) { _battleTotalDamage += damage; };
    _train->AddTarget(*enemy);
    if (enemy->SubType() == EnemyType::Boss)
        Controller->LookAt(static_cast<int>(_train->Carriages().size()) - 1);
    return true;
}

void Game::EnemyBroken(Enemy& enemy) {
    if (_endLevel || _isWin)
        return;
    if (enemy.Reward() > 0)
        _battleTotalKillsReward += enemy.Reward();
    ++_battleTotalKills;
    // Compares the count from before this kill: at 2 one enemy is still left and the method
    // returns, at 1 the wave is empty and it goes on.
    if (_battleCurrentWaveEnemies-- >= 2)
        return;

    if (enemy.SubType() == EnemyType::Boss) {
        EndLevel(!_train->IsBroken());
    } else if (IsTutorialDone() && _currentCheckpoint != CheckPointType::Save &&
               _currentCheckpoint != CheckPointType::BumpStop) {
        Controller->ShowTimeShift(true);
    }
}

Routine Game::CheckEnemies() {
    const int defOrder = VehicleBaseOrder();
    while (true) {
        if (_levelIndex == DepotLoaded)
            KillAllEnemies();
        co_await Seconds{EnemyCheckInterval};
        if (IsLevelLoaded())
            SortEnemies(defOrder);
    }
}

void Game::SortEnemies(int defOrder) {
    // Must run before sorting, which dereferences every remaining handle without a check.
    DropReleasedEnemies();
    std::vector<Enemy*> byHeight;
    for (const auto& enemy : _activeEnemies)
        byHeight.push_back(enemy.Get());
    // Lower enemies are drawn over higher ones.
    std::ranges::stable_sort(byHeight, std::greater{},
                             [](const Enemy* enemy) { return enemy->GetNode().Position().y; });
    // From a base of 10, vehicles at heights 9, 5 and 2 get orders 10, 11 and 12. Other enemies
    // use up no number.
    int order = defOrder;
    for (Enemy* enemy : byHeight)
        if (enemy->SubType() == EnemyType::Vehicle)
            enemy->Visual->SetSortingOrder(order++);
}

void Game::KillAllEnemies() {
    for (const auto& enemy : _activeEnemies)
        if (enemy)
            enemy->FreeObject();
    // The list is swept after the loop, so freeing an enemy does not disturb the iteration.
    DropReleasedEnemies();
}

void Game::DropReleasedEnemies() {
    std::erase_if(_activeEnemies, [](const Handle<Enemy>& enemy) { return !enemy || !enemy->GetItem(); });
}

} // namespace cinderline
