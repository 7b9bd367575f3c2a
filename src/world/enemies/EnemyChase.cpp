/*
 * Moves an enemy along with the train and lets it attack one carriage at a time. SetTarget starts
 * or calls off the chase, and Update then decides each frame whether to coast, wait, drive or
 * attack. A hit or a change of target can clear _target and _train in the middle of a frame, so
 * code after such a step either returns or checks again. One flag keeps the shooting sound and the
 * bolt in step, which lets StartShooting and StopShooting be called on every frame.
 */
#include "world/enemies/Enemy.h"

#include "engine/core/Random.h"
#include "services/SoundManager.h"
#include "world/train/Train.h"
#include "world/weapons/Bolt.h"

namespace cinderline {
namespace {

constexpr float SpeedWithoutTrain = 500;
constexpr float FirstTargetTime = 5;
// A coast from a speed of 400 lasts half a second.
constexpr float CoastingBrake = 800;
/// The share of its speed at which it moves up or down to its lane.
constexpr float ApproachRate = 0.2f;
/// Within this distance of its goal it simply keeps pace with the train.
constexpr float Abreast = 30;
constexpr float BlockLeftBehindAt = 2000;

} // namespace

Carriage& Enemy::FindTarget(Train& train) const {
    const auto standing = train.GetNotBrokenCarriages();
    if (SubType() == EnemyType::Boss) {
        const auto distance = [this](const Carriage* carriage) {
            return glm::distance(carriage->CenterGroundPoint->Position(), CenterGroundPoint->Position());
        };
        const auto nearest = std::ranges::min_element(standing, {}, distance);
        // The empty list has to be tested first, because nearest then points at no carriage. On
        // equal distance the train wins.
        const bool takesTrain = standing.empty() || (!train.IsBroken() && distance(&train) <= distance(*nearest));
        return takesTrain ? train : **nearest;
    }
    Random& random = Provided<Random>();
    // With no carriage standing the train is returned even if it is broken, so callers have to
    // check the result.
    if (standing.empty() || random.Unit() < _data->attackLocoChance)
        return train;
    return *standing[random.Below(static_cast<int>(standing.size()))];
}

void Enemy::SetTarget(Train* train, Carriage* target) {
    _train = train;
    _target = target;
    _speed = train ? train->Speed() : SpeedWithoutTrain;
    // An enemy above the train heads down with -1, any other mover heads up with 1.
    if (train && CanMove())
        _directionY = GetNode().Position().y > train->GetNode().Position().y ? -1 : 1;
    SetMoveState(CanMove() && train && !train->IsBroken());
    // With nothing left to wait for, the first hit falls on the first frame of attacking.
    _attackTimeLeft = 0;
    _nextTargetTimeLeft = FirstTargetTime;
    UpdateDamagePoint();
}

void Enemy::Update() {
    if (!_train || _train->IsBroken() || IsBroken()) {
        StopShooting();
        Coast();
        return;
    }
    if (!_target) {
        StopShooting();
        return;
    }
    if (_target->IsBroken()) {
        // NextTarget may end with no target at all, so the frame stops here; a block never picks
        // another.
        if (CanMove())
            NextTarget();
        return;
    }

    const bool isBoss = SubType() == EnemyType::Boss;
    const Vec2 here = CenterGroundPoint->Position();
    // The damage point gives only x; y comes from the carriage's ground point, so the height of
    // the damage point does not count towards the distance.
    const Vec2 aim{_targetDamagePoint->Position().x, _target->CenterGroundPoint->Position().y};
    const float attackDistance = glm::distance(here, aim);
    if (CanMove()) {
        // A boss steers by the train, though its reach is still measured to its target.
        Drive((isBoss ? _train->CenterGroundPoint->Position() : aim) - here);
    } else if (attackDistance > BlockLeftBehindAt) {
        FreeObject();
        return;
    }

    // A boss counts down on every frame that gets here, while vehicles and fliers count only
    // inside Attack. After a change the distance above belongs to the old target, hence the
    // return.
    if (isBoss && TickTargetChange())
        return;
    if (attackDistance < static_cast<float>(_data->aRadius) && !_stun)
        Attack();
    else
        StopShooting();
}

void Enemy::Coast() {
    if (_xSpeed <= 0) {
        SetMoveState(false);
        return;
    }
    _xSpeed -= CoastingBrake * DeltaTime();
    GetNode().Translate({_xSpeed * DeltaTime(), 0});
}

void Enemy::Drive(Vec2 toGoal) {
    // The product is the way left in the direction of travel. From 300 above, it is -300 * -1 =
    // 300, and with a _distanceY of 100 the climb down ends once it drops below 100.
    if (toGoal.y * _directionY < _distanceY)
        _directionY = 0;
    // With a speed of 500 and an acceleration of 0.2, an enemy behind its goal drives at 600 and
    // one ahead of it at 400; within 30 units it holds 500.
    const float throttle = std::abs(toGoal.x) > Abreast ? glm::sign(toGoal.x) * _data->acceleration : 0.f;
    _xSpeed = Slowed(_speed * (1 + throttle));
    GetNode().Translate(Vec2{_xSpeed, _speed * ApproachRate * _directionY} * DeltaTime());
}

void Enemy::Attack() {
    _attackTimeLeft -= DeltaTime();
    if (_attackTimeLeft < 0) {
        // Dph spreads the damage over the hits: a dps of 40 at 4 attacks per second makes 10 a
        // hit, less whatever a freeze takes off.
        _target->DoDamage(DamageType::Base, WeaponType::None, Slowed(Dph()), true, _targetDamagePoint.Get());
        _attackTimeLeft = AttackTime();
    }
    const bool roams = SubType() == EnemyType::Vehicle || SubType() == EnemyType::Fly;
    // That hit may have ended the level and called every enemy off.
    if (_train && !(roams && TickTargetChange()))
        StartShooting();
}

bool Enemy::TickTargetChange() {
    _nextTargetTimeLeft -= DeltaTime();
    if (_nextTargetTimeLeft >= 0)
        return false;
    NextTarget();
    _nextTargetTimeLeft = static_cast<float>(_data->changeTargetTime);
    return true;
}

void Enemy::NextTarget() {
    StopShooting(); // Or its bolt would go on flying at the old target.
    _target = &FindTarget(*_train);
    // A broken choice means nothing is left to attack. Dropping the train as well makes Update
    // coast from the next frame on.
    if (_target->IsBroken()) {
        _target = nullptr;
        _train = nullptr;
    }
    SetMoveState(_train && !_train->IsBroken());
    UpdateDamagePoint();
}

void Enemy::UpdateDamagePoint() {
    if (!_target)
        return;
    const auto distance = [this](const Handle<Node>& point) {
        return glm::distance(point->Position(), CenterGroundPoint->Position());
    };
    // A carriage without damage points is aimed at by its effect point, so _targetDamagePoint is
    // set whenever there is a target.
    if (_target->DamagePoints.empty())
        _targetDamagePoint = _target->EffectPoint;
    else if (SubType() == EnemyType::Boss)
        _targetDamagePoint = *std::ranges::min_element(_target->DamagePoints, {}, distance);
    else
        _targetDamagePoint = &_target->GetDamagePoint();
}

void Enemy::SetMoveState(bool on) {
    if (on) {
        Visual->SetState(AnimatorTriggerParam::Move);
        SoundManager::Instance().Play(MoveEmitter);
    } else {
        Visual->SetState(IsBroken() ? AnimatorTriggerParam::Broken : AnimatorTriggerParam::Idle);
        SoundManager::Instance().Stop(MoveEmitter);
    }
}

void Enemy::StartShooting() {
    // Only the first call gets through, so the bolt keeps the point it was given then. A new
    // target therefore needs StopShooting first.
    if (std::exchange(_isShooting, true))
        return;
    SoundManager::Instance().Play(ShootEmitter);
    if (_bolt)
        _bolt->StartShooting(*_targetDamagePoint);
}

void Enemy::StopShooting() {
    if (!std::exchange(_isShooting, false))
        return;
    SoundManager::Instance().Stop(ShootEmitter);
    if (_bolt)
        _bolt->StopShooting();
}

} // namespace cinderline
