/*
 * Builds a small firing range with one weapon, some enemies and an ability that is dropped by
 * dragging. Create connects the button and the drop area and begins unarmed; Start then runs
 * SetUpRange, which loads what is not loaded yet and places the weapon and the enemies. The
 * ability is armed exactly while _abilityItem is set, and SetAbilityRect changes it together with
 * what is shown. A drag leads to ExecuteAbility, which starts the effect and applies the splash to
 * _activeEnemies.
 */
#include "services/Tester.h"

#include "data/LoadManager.h"
#include "data/records/AbilityData.h"
#include "data/records/WeaponData.h"
#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"
#include "world/Splash.h"
#include "world/effects/Effect.h"
#include "world/enemies/Enemy.h"
#include "world/weapons/Weapon.h"

namespace cinderline {

CINDERLINE_COMPONENT(Tester);

void Tester::Describe(Fields& fields) {
    fields("WeaponConfig", WeaponConfig);
    fields("WeaponLevel", WeaponLevel);
    fields("AbilityConfig", AbilityConfig);
    fields("AbilityLevel", AbilityLevel);
    fields("EnemyConfigs", EnemyConfigs);
    fields("EnemyLevel", EnemyLevel);
    fields.Required("WeaponRoot", WeaponRoot);
    fields.Required("EnemyRoot", EnemyRoot);
    fields.Required("EffectRoot", EffectRoot);
    fields.Required("Cam", Cam);
    fields.Required("AbilityButton", AbilityButton);
    fields("AbilityFace", AbilityFace);
    fields("AbilityArmed", AbilityArmed);
    fields.Required("AbilityRect", AbilityRect);
}

void Tester::Create() {
    AbilityButton->OnClick.Add(this, &Tester::OnAbilityClick);
    AbilityRect->Drag.Add(this, &Tester::OnAbilityDrag);
    if (AbilityFace && AbilityConfig && AbilityConfig->back)
        AbilityFace->Sprite = AbilityConfig->back;
    SetAbilityRect(nullptr);
}

void Tester::Start() {
    StartRoutine(SetUpRange());
}

Routine Tester::SetUpRange() {
    // The records have to be in before GetWeapon and GetEnemy look anything up. Each wait is
    // skipped if the loading was done earlier.
    if (!LoadManager::Inited())
        co_await LoadManager::Initialize(GetNode());
    if (!SoundManager::Inited())
        co_await SoundManager::Instance().LoadSoundBanks();
    if (!WeaponConfig)
        co_return;

    // This may give null even with a config set; the enemies are then still placed, but nothing
    // targets them.
    Weapon* weapon = LoadManager::GetWeapon(WeaponConfig->dataId);
    if (weapon)
        LoadManager::Get(*weapon, MakeItem(ItemType::Weapon, *WeaponConfig, WeaponLevel), nullptr, *WeaponRoot);
    for (const EnemyData* data : EnemyConfigs) {
        Enemy* enemy = LoadManager::GetEnemy(DataIdOf(data));
        if (!enemy)
            continue;
        LoadManager::Get(*enemy, MakeItem(ItemType::Enemy, *data, EnemyLevel), nullptr, *EnemyRoot);
        enemy->GetNode().SetPosition(EnemyRoot->Position());
        _activeEnemies.emplace_back(enemy);
        if (weapon)
            weapon->AddTarget(*enemy);
    }
}

void Tester::OnAbilityClick() {
    // Arming needs an empty _abilityItem, so a second click disarms. Without an AbilityConfig
    // every click ends unarmed.
    const bool arms = AbilityConfig && !_abilityItem;
    SetAbilityRect(arms ? MakeItem(ItemType::Ability, *AbilityConfig, AbilityLevel) : nullptr);
}

void Tester::SetAbilityRect(ItemPtr item) {
    _abilityItem = std::move(item);
    AbilityRect->SetEnabled(_abilityItem != nullptr);
    if (AbilityArmed)
        AbilityArmed->Visible = _abilityItem != nullptr;
    if (_abilityItem)
        AbilityRect->SetPoint(SplashRadius(*_abilityItem));
}

void Tester::OnAbilityDrag(Vec2 screenPosition) {
    if (_abilityItem)
        ExecuteAbility(*_abilityItem, Cam->ScreenToWorld(screenPosition));
}

void Tester::ExecuteAbility(const Item& item, Vec2 position) {
    // Data of any other kind gives null here, so dragging such an ability does nothing.
    if (const auto* data = item.DataAs<AbilitySplashData>()) {
        StartRoutine(EffectCoroutine(DataIdOf(data->effect), data->animationTime, position, SplashRadius(item)));
        ApplySplash(item, position, _activeEnemies);
    }
}

// The id is taken by value because the routine outlives the call that starts it, and a reference
// could outlast its string.
Routine Tester::EffectCoroutine(std::string dataId, float time, Vec2 position, int radius) {
    const ShownEffect shown = ShownEffect::Show(dataId, *EffectRoot, time, static_cast<float>(radius));
    // There may be no effect to place; the wait and the Hide below run all the same.
    if (Effect* effect = shown.Get())
        effect->GetNode().SetPosition(position);
    co_await Seconds{time};
    shown.Hide();
}

} // namespace cinderline
