#pragma once

#include "world/BaseObject.h"
#include "world/effects/ShownEffect.h"

namespace cinderline {

class Collider;

/// A spot that flares up once and waits for a tap: a carriage's fire point, or an enemy's weak spot. Only then does it
/// catch taps; the rest of the time a tap goes through it to what lies beneath, such as a weapon slot in the depot.
class DamageSlot final : public BaseObject {
public:
    Handle<Node> EffectPoint;
    /// Called at the tap.
    std::function<void()> DoClick;
    /// Called with 0 when the fire has been put out.
    std::function<void(int)> DoAction;

    ObjectType Type() const override { return ObjectType::SlotDamage; }
    /// It has not flared up yet.
    bool CanDamage() const { return _canDamage; }
    bool CanClick() const { return _canClick; }

    /// Flares up. `extinguisher` is what a tap will show; `showVisual` adds the marker that asks for the tap.
    void ApplyEffect(const EffectData* fire, const EffectData* extinguisher, bool showVisual);
    void Click();
    void Hide();

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void Describe(Fields& fields) override;
    void Create() override;

private:
    Routine Extinguish();
    void SetClickable(bool clickable);

    ShownEffect _fireEffect;
    ShownEffect _extinguisherEffect;
    const EffectData* _extinguisher = nullptr;
    bool _canDamage = true;
    bool _canClick = false;
    Handle<Collider> _collider;
};

} // namespace cinderline
