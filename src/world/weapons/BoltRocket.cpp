/*
 * Flies a rocket by impulses towards a pointer that glides to the target. StartShooting launches
 * it or redirects the flight under way, while StopShooting just sets _isAiming. The Shooting
 * routine then winds down and ends in BurnOut, unless a new target clears the flag first.
 */
#include "world/weapons/BoltRocket.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"

namespace cinderline {
namespace {

constexpr float RocketArrivesWithin = 50;
constexpr float PointerArrivesWithin = 0.3f;

} // namespace

CINDERLINE_COMPONENT(BoltRocket);

void BoltRocket::Describe(Fields& fields) {
    Bolt::Describe(fields);
    fields.Required("Pointer", _pointer);
    fields.Required("Rocket", _rocket);
    fields.Required("Body", _body);
    fields.Required("Effect", _effect);
    fields.Required("PointerSpeed", _pointerSpeed);
    fields("PointerXOffset", _pointerXOffset);
    fields.Required("RocketSpeed", _rocketSpeed);
    fields("RetargetingTime", retargetingTime);
}

void BoltRocket::Create() {
    _effect->GetNode().SetActive(false);
}

void BoltRocket::ReInit(ItemPtr item, BaseObject* parent) {
    Bolt::ReInit(std::move(item), parent);
    BurnOut();
}

void BoltRocket::StartShooting(Node& target) {
    _target = &target;
    // Also sets a wind-down under way back to zero, in the loop of Shooting.
    _isAiming = false;
    if (!_isShooting)
        Launch();
}

void BoltRocket::SetBaseProps() {
    MoveToSource();
    if (_source) {
        const float ahead = Provided<Random>().Range(_pointerXOffset.x, _pointerXOffset.y);
        // The point is given in the muzzle's own space, so the offset follows the way the muzzle
        // is turned.
        _pointer->SetPosition(_source->ToWorld().Point({ahead, 0}));
        _rocket->SetRight(_source->Right());
    } else {
        _pointer->SetLocalPosition(Vec2{0});
    }
    _rocket->SetLocalPosition(Vec2{0});
    // Without this the rocket would leave the muzzle with the momentum of its last flight.
    _body->Velocity = Vec2{0};
}

Routine BoltRocket::Shooting() {
    SetBaseProps();
    Visual->SetVisible(true);
    _effect->GetNode().SetActive(true);
    // The count stays at 0 until _isAiming is set. With a retargetingTime of 0.5 and frames of 0.2
    // it then goes 0.2, 0.4, 0.6, and the loop ends.
    for (float windDown = 0; windDown <= retargetingTime; windDown = _isAiming ? windDown + DeltaTime() : 0) {
        co_await EndOfFrame{};
        // In a pause the trail would pile up on one spot.
        if (DeltaTime() > 0)
            Steer();
    }
    BurnOut();
}

void BoltRocket::Steer() {
    _effect->Emit(1);
    // On arrival the rocket starts over from the muzzle. The vectors below are taken afterwards,
    // so they already use the new positions.
    if (glm::distance(_target->Position(), _rocket->Position()) < RocketArrivesWithin)
        SetBaseProps();

    const Vec2 toTarget = _target->Position() - _pointer->Position();
    const Vec2 thrust = Normalized(_pointer->Position() - _rocket->Position()) * _rocketSpeed * DeltaTime();
    _pointer->SetRight(toTarget);
    // Lets the pointer rest close to the target, and keeps a zero vector out of this Normalized
    // call.
    if (glm::length(toTarget) > PointerArrivesWithin)
        _pointer->Translate(Normalized(toTarget) * _pointerSpeed * DeltaTime());
    _body->AddImpulse(thrust);
    _rocket->SetRight(thrust);
}

void BoltRocket::BurnOut() {
    _isAiming = false;
    _effect->GetNode().SetActive(false);
    Vanish();
}

} // namespace cinderline
