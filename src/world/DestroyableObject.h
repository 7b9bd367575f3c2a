#pragma once

#include "world/BaseObject.h"
#include "world/effects/ShownEffect.h"

namespace cinderline {

class Label;
class ProgressBar;

/// A world object with armor: it stands until hits have used that up, and then breaks.
class DestroyableObject : public BaseObject {
public:
    /// Distances are measured from and to this point.
    Handle<Node> CenterGroundPoint;
    Handle<Node> EffectPoint;
    /// Where incoming hits land.
    std::vector<Handle<Node>> DamagePoints;
    Handle<Label> HpLabel;
    Handle<ProgressBar> ArmorBar;

    int MaxArmor() const { return _maxArmor; }
    float Armor() const { return _armor; }
    float ArmorPercent() const { return _armor * 100 / static_cast<float>(_maxArmor); }
    bool IsBroken() const { return _armor <= 0; }

    /// The only way in which damage enters an object.
    virtual void DoDamage(DamageType dType, WeaponType wType, float val, bool needHitEffect, Node* point);
    /// Shows an effect at `point` (or `EffectPoint`) for `time` seconds (or, with 0, its record's time).
    ShownEffect ApplyEffect(const std::string& dataId, Node* point = nullptr, float time = 0);
    /// Hands out the damage points in turn.
    Node& GetDamagePoint();

    void ReInit(ItemPtr item, BaseObject* parent) override;
    void ShowDebugInfo(bool value) override;
    void Describe(Fields& fields) override;

protected:
    /// Lets the blast cover the object before its wreck is shown.
    static constexpr float WreckShownAt = 1.f / 3;
    static float BreakTime(const EffectData* breakEffect);

    virtual void SetArmor(float value);
    /// Sets a new full armor, of at least 1, and fills up to it.
    void ResetArmor(int maxArmor);

private:
    int _maxArmor = 1;
    float _armor = 0;
    int _currentDamagePoint = -1;
};

} // namespace cinderline
