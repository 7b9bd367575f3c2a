/*
 * Runs a fire point through its cycle: ready, burning, put out. ApplyEffect lights it and makes it
 * tappable, Click starts Extinguish, and ReInit makes it ready again through Hide. SetClickable
 * keeps the flag and the collider's layer in step.
 */
#include "world/DamageSlot.h"

#include "data/records/EffectData.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"

namespace cinderline {

CINDERLINE_COMPONENT(DamageSlot);

void DamageSlot::Describe(Fields& fields) {
    BaseObject::Describe(fields);
    fields.Required("EffectPoint", EffectPoint);
}

void DamageSlot::Create() {
    _collider = GetNode().Get<Collider>();
    // Applies the flag as it stands, since it may have been set before the collider was known.
    SetClickable(_canClick);
}

void DamageSlot::SetClickable(bool clickable) {
    _canClick = clickable;
    if (_collider)
        _collider->Layer = clickable ? PhysicsLayer::Touch : PhysicsLayer::Default;
}

void DamageSlot::ApplyEffect(const EffectData* fire, const EffectData* extinguisher, bool showVisual) {
    if (showVisual)
        Visual->GetNode().SetActive(true);
    _fireEffect.Hide(); // A fire that is lit twice must still go out at one tap.
    _fireEffect = ShownEffect::Show(DataIdOf(fire), *EffectPoint);
    _extinguisher = extinguisher;
    _canDamage = false;
    SetClickable(true);
}

void DamageSlot::Click() {
    if (!_canClick)
        return;
    if (DoClick)
        DoClick();
    StartRoutine(Extinguish());
}

Routine DamageSlot::Extinguish() {
    Visual->GetNode().SetActive(false);
    // Turned off before the wait, so that taps during the extinguisher's time do nothing.
    SetClickable(false);
    if (_extinguisher) {
        _extinguisherEffect = ShownEffect::Show(_extinguisher->dataId, *EffectPoint);
        co_await Seconds{_extinguisher->time};
    }
    if (DoAction)
        DoAction(0);
    Hide();
    // Hide has just set this to true; it is cleared again so that a spot that was put out does not
    // count as ready for another fire.
    _canDamage = false;
}

void DamageSlot::Hide() {
    _canDamage = true;
    SetClickable(false);
    _fireEffect.Hide();
    _extinguisherEffect.Hide();
    Visual->GetNode().SetActive(false);
}

void DamageSlot::ReInit(ItemPtr item, BaseObject* parent) {
    BaseObject::ReInit(std::move(item), parent);
    Hide();
}

} // namespace cinderline
