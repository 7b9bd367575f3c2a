/*
 * Carries battle abilities from the tap to the cooldown, and passes taps made in the depot on to
 * its slot selection. PrepareAbility only shows where an ability will act. ExecuteAbility then
 * picks the action by the data type behind the item: splash data starts EffectCoroutine, while
 * repair and shield data act on the carriage passed in. Both routines stretch over several frames,
 * so they hold their item and strings by value.
 */
#include "game/Game.h"

#include "data/records/AbilityData.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/battle/UIAbility.h"
#include "world/Splash.h"
#include "world/effects/Effect.h"
#include "world/enemies/Enemy.h"
#include "world/scenery/Parallax.h"
#include "world/train/Train.h"

namespace cinderline {
namespace {

const Handle<SoundEmitter>& SoundOf(AbilityType type) {
    SoundManager& sound = SoundManager::Instance();
    switch (type) {
    case AbilityType::Fireball:
        return sound.AbilityFireEmitter;
    case AbilityType::Lightning:
        return sound.AbilityLightEmitter;
    case AbilityType::Iceball:
        return sound.AbilityIceEmitter;
    case AbilityType::Repair:
        return sound.AbilityRepairEmitter;
    case AbilityType::Shield:
        break;
    }
    return sound.AbilityShieldEmitter;
}

/// A standing carriage, the locomotive included.
Carriage* StandingCarriage(BaseObject* bo) {
    // A null object, an object of another type and a broken carriage all end as null, so callers
    // need a single test.
    const bool isPart = bo && (bo->Type() == ObjectType::Carriage || bo->Type() == ObjectType::Train);
    auto* carriage = isPart ? static_cast<Carriage*>(bo) : nullptr;
    return carriage && !carriage->IsBroken() ? carriage : nullptr;
}

} // namespace

void Game::SelectedAbility(UIAbility& ability) {
    // The slot is stored first, because ChangeSlotSelection with firstSlot false works on whatever
    // _ability already holds.
    if (_levelIndex < -1) {
        _ability = &ability;
        ChangeSlotSelection(Controller->DepotState(), SlotType::A, false);
    } else if (ability.Item() && ability.Item()->Id > Item::NewId) {
        PrepareAbility(ability);
    }
}

bool Game::PrepareAbility(UIAbility& ability) {
    const ItemPtr& item = ability.Item();
    if (!item)
        return false;
    // A pressed ability takes the shown areas away instead of showing them, and still returns
    // true; false is left for a slot without an item.
    if (ability.Pressed()) {
        Controller->ResetAbilityRects();
        return true;
    }
    if (item->DataAs<AbilitySplashData>())
        Controller->ShowAbilityRectBottom(item, SplashRadius(*item));
    else if (item->DataAs<AbilityRepairData>() || item->DataAs<AbilityShieldData>())
        Controller->ShowAbilityRectCenter(item);
    return true;
}

Routine Game::ExecuteAbility(ItemPtr item, BaseObject* bo, Vec2 pos) {
    const auto* data = item ? item->DataAs<AbilityData>() : nullptr;
    if (!data) {
        Controller->ResetAbilityRects();
        co_return;
    }
    // Counted only after the data check, so a call without a usable item leaves the battle
    // statistics alone.
    ++_battleTotalAbilitiesUsed;
    const std::string effect = DataIdOf(data->effect);
    if (const auto* splash = item->DataAs<AbilitySplashData>()) {
        StartRoutine(EffectCoroutine(effect, splash->animationTime, splash->beforeSplashAnimationTime, pos,
                                     SplashRadius(*item), item));
    } else if (const auto* repair = item->DataAs<AbilityRepairData>()) {
        // With no standing carriage nothing is repaired, yet the sound, the count and the cooldown
        // below still follow. The shield branch behaves the same.
        if (Carriage* carriage = StandingCarriage(bo))
            carriage->RepairArmor(effect, repair->repair.AtOrFirst(item->Level), repair->repairEffectTime);
    } else if (const auto* shield = item->DataAs<AbilityShieldData>()) {
        if (Carriage* carriage = StandingCarriage(bo))
            carriage->AddShield(effect, shield->shield.AtOrFirst(item->Level), shield->shieldEffectTime);
    }
    SoundManager::Instance().Play(SoundOf(data->type));
    ++_battleAbilities[data->type];

    // bo is a raw pointer and is not used past this point, as its object could be gone by the next
    // frame.
    co_await NextFrame{};
    Controller->DoCoolDown(item);
}

Routine Game::EffectCoroutine(std::string dataId, float fullTime, float moveTime, Vec2 pos, int radius,
                              ItemPtr ability) {
    const ShownEffect shown = ShownEffect::Show(dataId, CachedTransform(), fullTime, static_cast<float>(radius));
    // Without an effect the routine still lasts fullTime, but no splash is applied.
    if (!shown.Get()) {
        co_await Seconds{fullTime};
        co_return;
    }
    shown.Get()->GetNode().SetPosition(pos);

    // It rides along with the train until it lands, or at once when the battle is decided.
    for (float left = moveTime; left > 0 && !_train->IsBroken() && !_isWin && shown.Get();) {
        left -= DeltaTime();
        shown.Get()->GetNode().Translate({_train->Speed() * DeltaTime(), 0});
        co_await NextFrame{};
    }
    // Tested again because the effect may have vanished in flight. The splash lands where the
    // effect has drifted to, not at pos.
    if (Effect* effect = shown.Get())
        ApplySplash(*ability, effect->GetNode().Position(), _activeEnemies);

    // Plays out the rest: a fullTime of 2 and a moveTime of 0.5 leave 1.5 seconds here. A flight
    // cut short does not lengthen this part.
    for (float left = fullTime - moveTime; left > 0;) {
        left -= DeltaTime();
        co_await NextFrame{};
    }
    shown.Hide();
}

void Game::SetAbilityBottomRegion(bool state) {
    if (_abilityBottomRegion)
        _abilityBottomRegion->SetVisual(state);
}

} // namespace cinderline
