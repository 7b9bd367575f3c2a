/*
 * Ties a carriage's armor, shield, fires and weapon slots together. ReInit takes the limits from
 * the item's data and resets the slots, so it has to run before damage, repair or weapons. A hit
 * drains the shield first, the rest goes to the base class, and the armor then left decides which
 * fire point ignites. Breaking resets the fire points at once, while the weapon slots of an active
 * carriage break partway through the effect.
 */
#include "world/train/Carriage.h"

#include "data/records/CarriageData.h"
#include "data/records/EffectData.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "services/SoundManager.h"
#include "world/DamageSlot.h"
#include "world/TutorialGates.h"
#include "world/train/Connector.h"
#include "world/train/WeaponSlot.h"
#include "world/visuals/ProgressBar.h"
#include "world/weapons/Weapon.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

constexpr float FireBandPercent = 25;
// The top quarter has no fire, so three bands cover armor below 75 percent.
constexpr std::size_t FireBands = 3;
constexpr int BurnLeavesPercent = 30;

// Only x is random; the height is that of the left marker.
Vec2 AnywhereBetween(const Node& left, const Node& right) {
    return {Provided<Random>().Range(left.Position().x, right.Position().x), left.Position().y};
}

} // namespace

CINDERLINE_COMPONENT(Carriage);

void Carriage::Describe(Fields& fields) {
    DestroyableObject::Describe(fields);
    fields.Required("CarriageConnector", CarriageConnector);
    fields.Required("TopLeftSpawn", TopLeftSpawn);
    fields.Required("TopRightSpawn", TopRightSpawn);
    fields.Required("BottomLeftSpawn", BottomLeftSpawn);
    fields.Required("BottomRightSpawn", BottomRightSpawn);
    fields.Required("WeaponSlots", WeaponSlots);
    fields("DamageSlots", DamageSlots);
    fields("BreakEmitter", BreakEmitter);
    fields.Required("ShieldLabel", ShieldLabel);
}

void Carriage::ReInit(ItemPtr item, BaseObject* parent) {
    DestroyableObject::ReInit(item, parent);
    // Without carriage data, the earlier data, level and slot limit stay in force.
    if (const auto* data = ItemData<CarriageData>()) {
        _data = data;
        _level = item->Level;
        _maxSlots = data->maxSlots;
        ResetArmor(data->maxArmor.At(_level));
    }
    for (int index = 0; const auto& slot : WeaponSlots) {
        // With _maxSlots 2 and three slots, the third is switched off and not initialized.
        const bool usable = index++ < _maxSlots;
        slot->GetNode().SetActive(usable);
        if (usable)
            slot->ReInit(item, this);
    }
    for (const auto& slot : DamageSlots) {
        slot->ReInit(item, this);
        // The fire point reports back through these two callbacks: DoAction repairs armor, DoClick
        // announces the tap and plays the sound.
        slot->DoAction = [this](int percent) { RepairArmorPercent(percent); };
        slot->DoClick = [this] { Extinguisher(); };
    }
    CarriageConnector->ReInit(nullptr, this);
    Visual->SetState(AnimatorBoolParam::Broken, false);
    // This also ends a shield routine still running, because its loop stops once _shield is 0.
    SetShield(0);
}

int Carriage::GetPassengersCount() const {
    int passengers = 0;
    for (const auto& slot : WeaponSlots)
        if (const Weapon* weapon = slot->GetWeapon())
            passengers += weapon->Passengers();
    // A broken carriage counts as empty even though its weapons are still mounted.
    return IsBroken() ? 0 : passengers;
}

std::vector<SlotType> Carriage::GetWeaponSlotTypes() const {
    std::vector<SlotType> types;
    for (const auto& slot : WeaponSlots)
        if (std::ranges::find(types, slot->SType) == types.end())
            types.push_back(slot->SType);
    return types;
}

Vec2 Carriage::GetSpawnPoint(EnemyType type) const {
    if (type == EnemyType::Fly)
        return AnywhereBetween(*TopLeftSpawn, *TopRightSpawn);
    if (type == EnemyType::Vehicle)
        return AnywhereBetween(*BottomLeftSpawn, *BottomRightSpawn);
    return Vec2{0};
}

void Carriage::AddWeapons(const std::vector<ItemPtr>& weapons) {
    // Clearing first meets the condition of WeaponSlot::Set that the slot holds no weapon.
    RemoveWeapons();
    // Weapon i belongs to slot i, so a refused item leaves a gap and the later ones do not move
    // up.
    for (int i = 0; i < std::ssize(weapons) && i < std::ssize(WeaponSlots) && i < _maxSlots; ++i)
        WeaponSlots[i]->Set(weapons[i]);
}

void Carriage::RemoveWeapons() {
    for (const auto& slot : WeaponSlots)
        slot->Clear();
}

void Carriage::HideArmorBar() {
    if (ArmorBar)
        ArmorBar->GetNode().SetActive(false);
}

void Carriage::AddShield(const std::string& dataId, int armor, float time) {
    _maxShield = armor;
    // The shield must be up before the routine starts, since the routine ends as soon as it finds
    // _shield at 0.
    SetShield(static_cast<float>(armor));
    StartRoutine(ShieldCoroutine(ApplyEffect(dataId, nullptr, time), time));
}

Routine Carriage::ShieldCoroutine(ShownEffect effect, float time) {
    // Whichever runs out first, strength or time, ends the loop, and the effect is hidden in both
    // cases.
    for (; _shield > 0 && time > 0; time -= DeltaTime())
        co_await NextFrame{};
    SetShield(0);
    effect.Hide();
}

void Carriage::SetShield(float value) {
    // _shield never goes below 0, which the clamp in DoDamage relies on for a valid range.
    _shield = std::max(value, 0.f);
    if (DebugInfo())
        ShieldLabel->SetText(fmt::to_string(_shield));
}

void Carriage::RepairArmor(const std::string& dataId, int armor, float time) {
    RepairArmor(armor);
    // The armor is added at once; only the effect lasts for the given time.
    CallAfter(time, [effect = ApplyEffect(dataId, nullptr, time)] { effect.Hide(); });
}

void Carriage::RepairArmor(int armor) {
    // At least 1 point is added, so an armor of 0 still repairs something.
    if (!IsBroken())
        SetArmor(Armor() + static_cast<float>(std::max(armor, 1)));
}

void Carriage::RepairArmorPercent(int percent) {
    // Dividing as float keeps the fraction: 15 percent of 250 gives 37.5.
    if (!IsBroken())
        SetArmor(Armor() + static_cast<float>((percent > 0 ? percent : _data->fireRepairPercent) * MaxArmor()) / 100);
}

void Carriage::Extinguisher() {
    if (OnExtinguisher)
        OnExtinguisher();
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.ExtinguisherEmitter);
}

void Carriage::Burn() {
    if (IsBroken())
        return;
    // With a maximum of 250 this is 75. The minimum below keeps armor that is already lower, so
    // burning never repairs.
    const int armorLeft = MaxArmor() * BurnLeavesPercent / 100;
    SetArmor(std::min(Armor(), static_cast<float>(armorLeft)));
    for (const auto& slot : DamageSlots)
        Ignite(*slot, false);
}

void Carriage::DoDamage(DamageType dType, WeaponType wType, float val, bool needHitEffect, Node* point) {
    if (IsBroken())
        return;
    // A hit of 50 on a shield of 30 is absorbed by 30 and passes 20 on. A fully absorbed hit still
    // reaches the base class, with 0 damage.
    const float absorbed = std::clamp(val, 0.f, _shield);
    SetShield(_shield - absorbed);
    DestroyableObject::DoDamage(dType, wType, val - absorbed, needHitEffect, point);
    // Asked again because the base call may just have broken the carriage.
    if (!IsBroken() && !IsFirstTutorialBattle())
        CheckFires();
}

void Carriage::CheckFires() {
    // Armor at 60 percent gives band 2, at 10 percent band 0. At 75 or more the band is 3, which
    // lights nothing.
    const auto band = static_cast<std::size_t>(ArmorPercent() / FireBandPercent);
    if (band < std::min(FireBands, DamageSlots.size()) && DamageSlots[band]->CanDamage())
        Ignite(*DamageSlots[band], true);
}

void Carriage::Ignite(DamageSlot& slot, bool showMarker) {
    slot.ApplyEffect(_data->fireEffect, _data->extinguisherEffect, showMarker);
}

void Carriage::DamageObject(bool needHitEffect, Node* point) {
    if (needHitEffect)
        ApplyEffect(DataIdOf(_data->hitEffect), point);
}

void Carriage::BreakObject() {
    ApplyEffect(DataIdOf(_data->breakEffect));
    SoundManager::Instance().Play(BreakEmitter);
    for (const auto& slot : DamageSlots)
        slot->ReInit(nullptr, nullptr);
    // An inactive carriage does not wait for the effect and breaks its weapon slots at once.
    if (IsActive())
        StartRoutine(BreakCoroutine(BreakTime(_data->breakEffect)));
    else
        BreakWeaponSlots();
}

Routine Carriage::BreakCoroutine(float effectTime) {
    // The wait lets the effect play for a share of its time before the weapons and the wreck
    // change together.
    co_await Seconds{effectTime * WreckShownAt};
    BreakWeaponSlots();
    Visual->SetState(AnimatorBoolParam::Broken, true);
}

void Carriage::BreakWeaponSlots() {
    for (const auto& slot : WeaponSlots)
        slot->BreakObject();
}

void Carriage::SetSelected(bool state) {
    DestroyableObject::SetSelected(state);
    Visual->SetSelected(state);
}

void Carriage::ShowDebugInfo(bool value) {
    DestroyableObject::ShowDebugInfo(value);
    ShieldLabel->GetNode().SetActive(value);
    // Setting the same value again refreshes the label, which SetShield leaves alone while debug
    // info is off.
    SetShield(_shield);
}

} // namespace cinderline
