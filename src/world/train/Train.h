#pragma once

#include "world/train/Carriage.h"

namespace cinderline {

class Enemy;

/// The locomotive, which owns the rest of the train and keeps the player's train parts in step with it.
class Train final : public Carriage {
public:
    /// Where road blocks appear.
    Handle<Node> RightSpawnPoint;
    Handle<SoundEmitter> MoveEmitter;
    Event<> OnBreak;

    ObjectType Type() const override { return ObjectType::Train; }
    float Speed() const { return _speed; }
    int MaxCarriages() const { return _maxCarriages; }
    /// The locomotive, then the carriages from front to back. An index here is the player's train slot.
    const std::vector<Handle<Carriage>>& Carriages() const { return _carriages; }
    /// 0 when it is not in the train.
    int GetCarriageIndex(const Carriage& carriage) const;
    /// Without the locomotive.
    std::vector<Carriage*> GetNotBrokenCarriages() const;
    Vec2 GetSpawnPoint(EnemyType type) const override;

    void AddCarriages(const std::vector<ItemPtr>& carriages, bool addWeapons);
    void RemoveCarriages();
    /// Replaces a carriage, or uncouples it with id -1. Returns the index to look at, or 0.
    int ChangeCarriage(int index, int itemId);
    /// Couples a carriage behind `parent`. Returns its index, or 0.
    int InsertCarriage(const Carriage& parent, int itemId);
    /// Puts an empty item in the place of each one that is in use or listed twice.
    static std::vector<ItemPtr> TestWeapons(std::vector<ItemPtr> weapons);

    void ResetAnySelection(bool weaponMode);
    /// Shows the connectors if asked to and there is room for a carriage, and says whether it did.
    bool UpdateConnectors(bool needConnectors);
    void HideAllArmorBars();

    void SetMoveState(bool state);
    void AddTarget(Enemy& enemy);
    void BurnAll();

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void BreakObject() override;
    void Describe(Fields& fields) override;
    void Create() override;
    void Update() override;

private:
    bool HasRoom() const { return std::ssize(_carriages) <= _maxCarriages; }
    Carriage* AddCarriage(int index, const ItemPtr& item, bool addWeapons);
    void ApplyConnectorPositions();

    float _speed = 0;
    int _maxCarriages = 0;
    std::vector<Handle<Carriage>> _carriages;
    Handle<Node> _carriagesParent;
    bool _moveState = false;
};

} // namespace cinderline
