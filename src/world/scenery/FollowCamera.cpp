/*
 * Each late update places the node at the target's x plus two offsets, a settled one and one for
 * the drag in progress. FollowTarget has a routine move the settled offset towards the new target,
 * and Arrive then swaps targets and clears it. The node's y is never changed by following.
 */
#include "world/scenery/FollowCamera.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace cinderline {

CINDERLINE_COMPONENT(FollowCamera);

void FollowCamera::Describe(Fields& fields) {
    fields("Cam", Cam);
}

void FollowCamera::Create() {
    _startPosition = GetNode().Position();
    if (!Cam)
        Cam = GetNode().Get<Camera>();
    if (!Cam)
        Cam = GetScene().Find<Camera>();
}

void FollowCamera::ReInit(Node* target) {
    // The slide stops first, or it would go on writing _offset after the reset.
    _slide.Stop();
    SetTarget(target);
    GetNode().SetPosition(_startPosition);
    Follow = false;
}

void FollowCamera::SetTarget(Node* target) {
    _target = target;
    _offset = 0;
    _dragOffset = 0;
}

void FollowCamera::FollowTarget(Node& newTarget, float speed) {
    if (Busy())
        return;
    const float goal = _target ? newTarget.Position().x - _target->Position().x : 0;
    // A view already dragged to the goal or past it arrives without a slide.
    const bool alreadyThere = !_target || (goal < 0 ? _offset <= goal : _offset >= goal);
    if (alreadyThere)
        Arrive(&newTarget);
    else
        _slide = StartRoutine(Slide(&newTarget, goal, speed));
}

Routine FollowCamera::Slide(Handle<Node> newTarget, float goal, float speed) {
    constexpr float UnitsPerSpeed = 100;
    const float direction = goal < 0 ? -1 : 1;
    // With goal -300 and _offset 100, left starts at 400. The last step lands exactly on goal.
    for (float left; (left = (goal - _offset) * direction) > 0;) {
        const float step = DeltaTime() * speed * UnitsPerSpeed;
        _offset = step < left ? _offset + step * direction : goal;
        co_await NextFrame{};
    }
    Arrive(newTarget.Get());
}

void FollowCamera::Arrive(Node* target) {
    _slide.Stop();
    _target = target;
    _offset = 0;
    OnUpdateLook();
}

void FollowCamera::Drag(float pos, float min, float max) {
    // This is the x that LateUpdate will set: target 500, pos 40 and _offset 0 give 460. Outside
    // the limits the last accepted drag stays.
    const float x = _target->Position().x - pos + _offset;
    if (x >= min && x <= max)
        _dragOffset = -pos;
}

void FollowCamera::Drop() {
    // The sum of both offsets is unchanged, so letting go does not move the view.
    _offset += std::exchange(_dragOffset, 0);
}

void FollowCamera::LateUpdate() {
    if (!_target)
        return;
    const Vec2 position = GetNode().Position();
    const float targetX = _target->Position().x;
    if (AutoFollow && targetX >= position.x)
        Follow = true;
    if (Follow)
        GetNode().SetPosition({targetX + _offset + _dragOffset, position.y});
}

} // namespace cinderline
