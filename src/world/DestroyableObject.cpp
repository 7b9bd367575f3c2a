/*
 * Keeps the armor of objects that can be destroyed and decides when they break. DoDamage lowers
 * the armor through SetArmor and then calls either BreakObject or DamageObject. A new object
 * starts without armor and counts as broken until ResetArmor fills it; ReInit here does not do
 * that.
 */
#include "world/DestroyableObject.h"

#include "data/records/EffectData.h"
#include "engine/content/Fields.h"
#include "engine/render/Label.h"
#include "world/TutorialGates.h"
#include "world/visuals/ProgressBar.h"

#include <fmt/format.h>

namespace cinderline {

void DestroyableObject::Describe(Fields& fields) {
    BaseObject::Describe(fields);
    fields.Required("CenterGroundPoint", CenterGroundPoint);
    fields.Required("EffectPoint", EffectPoint);
    fields("DamagePoints", DamagePoints);
    fields.Required("HpLabel", HpLabel);
    fields("ArmorBar", ArmorBar);
}

void DestroyableObject::ReInit(ItemPtr item, BaseObject* parent) {
    BaseObject::ReInit(std::move(item), parent);
    // One before the first, because GetDamagePoint steps forward before it reads.
    _currentDamagePoint = -1;
}

void DestroyableObject::DoDamage(DamageType, WeaponType, float val, bool needHitEffect, Node* point) {
    if (val <= 0 || IsBroken())
        return;
    SetArmor(_armor - val);
    // While the gate holds, a train with 5 armor that is hit for 8 drops to 0 and is put back to
    // 1, so it reacts to the hit and does not break.
    if (IsBroken() && Type() == ObjectType::Train && IsTrainUnbreakable())
        SetArmor(1);
    if (IsBroken())
        BreakObject();
    else
        DamageObject(needHitEffect, point);
}

ShownEffect DestroyableObject::ApplyEffect(const std::string& dataId, Node* point, float time) {
    return ShownEffect::Show(dataId, point ? *point : *EffectPoint, time);
}

Node& DestroyableObject::GetDamagePoint() {
    // Three points come out as 0, 1, 2, 0; with an empty list, at() throws.
    if (++_currentDamagePoint >= std::ssize(DamagePoints))
        _currentDamagePoint = 0;
    return *DamagePoints.at(_currentDamagePoint);
}

void DestroyableObject::ShowDebugInfo(bool value) {
    BaseObject::ShowDebugInfo(value);
    HpLabel->GetNode().SetActive(value);
    if (value)
        HpLabel->SetText(fmt::to_string(_armor));
}

float DestroyableObject::BreakTime(const EffectData* breakEffect) {
    constexpr float WithoutEffect = 1;
    return breakEffect ? breakEffect->time : WithoutEffect;
}

void DestroyableObject::SetArmor(float value) {
    _armor = std::clamp(value, 0.f, static_cast<float>(_maxArmor));
    if (DebugInfo())
        HpLabel->SetText(fmt::to_string(static_cast<int>(_armor)));
    if (ArmorBar) {
        ArmorBar->SetValue(static_cast<int>(ArmorPercent()));
        // Follows the armor and not the truncated percentage: 1 of 200 shows as 0, yet the bar
        // stays up.
        ArmorBar->GetNode().SetActive(!IsBroken());
    }
}

void DestroyableObject::ResetArmor(int maxArmor) {
    // Set first because SetArmor clamps to it; the minimum of 1 keeps ArmorPercent from dividing
    // by zero.
    _maxArmor = std::max(maxArmor, 1);
    SetArmor(static_cast<float>(_maxArmor));
}

} // namespace cinderline
