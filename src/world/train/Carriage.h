#pragma once

#include "world/DestroyableObject.h"

namespace cinderline {

class Connector;
class DamageSlot;
class SoundEmitter;
class WeaponSlot;
struct CarriageData;

/// One car of the player's train.
class Carriage : public DestroyableObject {
public:
    Handle<Connector> CarriageConnector;
    /// The ends of the lines on which fliers (top) and vehicles (bottom) appear.
    Handle<Node> TopLeftSpawn;
    Handle<Node> TopRightSpawn;
    Handle<Node> BottomLeftSpawn;
    Handle<Node> BottomRightSpawn;
    std::vector<Handle<WeaponSlot>> WeaponSlots;
    /// One fire point for each quarter of the armor, the lowest first.
    std::vector<Handle<DamageSlot>> DamageSlots;
    Handle<SoundEmitter> BreakEmitter;
    Handle<Label> ShieldLabel;
    /// Called when the player taps one of its fires.
    std::function<void()> OnExtinguisher;

    ObjectType Type() const override { return ObjectType::Carriage; }
    const CarriageData* Data() const { return _data; }
    int Level() const { return _level; }
    int MaxSlots() const { return _maxSlots; }
    float Shield() const { return _shield; }
    int MaxShield() const { return _maxShield; }
    int GetPassengersCount() const;
    /// The distinct classes of its weapon slots, in the order in which they first occur.
    std::vector<SlotType> GetWeaponSlotTypes() const;
    /// Zero when that kind of enemy does not appear here.
    virtual Vec2 GetSpawnPoint(EnemyType type) const;

    /// Fills the slots in order; an item that its slot refuses leaves that slot empty.
    void AddWeapons(const std::vector<ItemPtr>& weapons);
    void RemoveWeapons();
    void SetState(AnimatorTriggerParam state) { Visual->SetState(state); }
    void HideArmorBar();

    /// The shield takes hits until it is used up or `time` has passed.
    void AddShield(const std::string& dataId, int armor, float time);
    void RepairArmor(const std::string& dataId, int armor, float time);
    void RepairArmor(int armor);
    /// With 0, repairs what putting out a fire does.
    void RepairArmorPercent(int percent);
    void Extinguisher();
    /// Sets every fire point burning and drops the armor to match.
    void Burn();

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void DoDamage(DamageType dType, WeaponType wType, float val, bool needHitEffect, Node* point) override;
    void DamageObject(bool needHitEffect, Node* point) override;
    void BreakObject() override;
    void SetSelected(bool state) override;
    void ShowDebugInfo(bool value) override;
    void Describe(Fields& fields) override;
    void Create() override { HideArmorBar(); }

private:
    void SetShield(float value);
    void CheckFires();
    void Ignite(DamageSlot& slot, bool showMarker);
    void BreakWeaponSlots();
    Routine BreakCoroutine(float effectTime);
    Routine ShieldCoroutine(ShownEffect effect, float time);

    const CarriageData* _data = nullptr;
    int _level = 0;
    int _maxSlots = 0;
    float _shield = 0;
    int _maxShield = 0;
};

} // namespace cinderline
