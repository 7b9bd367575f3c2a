/*
 * Keeps one offset along the axis, which a drag, the wheel or a glide changes; `Arrange` alone
 * turns it into a place for the content. During a drag `LateUpdate` only measures the velocity
 * from the offset's change. Once the grip is gone it lets `Glide` coast on that velocity and
 * spring back from an overrun.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/content/ComponentType.h"

namespace cinderline {
namespace {

// Rates are per second, of exponential decay.
constexpr float GlideFriction = 3;
constexpr float OverrunFriction = 30;
constexpr float SpringBack = 14;
constexpr float VelocityResponse = 25;
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.25f;
/// The furthest that the content can be pulled past an end.
constexpr float MaxOverrun = 160;
constexpr float WheelStep = 140;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

CINDERLINE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Required("Content", Content);
    fields("Axis", _axis);
}

float ScrollView::Range() const {
    return std::max(0.f, Along(_axis, Content->Size() - UiRect::AreaOf(GetNode()).Size()));
}

void ScrollView::SetOffset(float offset) {
    // Both change together, so that `LateUpdate` doesn't take the jump for speed.
    _offset = _previousOffset = offset;
    _velocity = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = UnscaledDeltaTime();
    if (seconds <= 0)
        return;
    // The old velocity's share depends on the time passed, not on the number of frames: after a
    // sixtieth of a second it is exp(-25 / 60), about 0.66.
    if (_grip)
        _velocity = std::lerp((_offset - _previousOffset) / seconds, _velocity, Decay(VelocityResponse, seconds));
    else
        Glide(seconds);
    _previousOffset = _offset;
}

void ScrollView::Glide(float seconds) {
    const float friction = _offset == Clamped(_offset) ? GlideFriction : OverrunFriction;
    const float kept = Decay(friction, seconds);
    // The exact path under exponential decay, whatever the frame rate: at friction 3 a velocity of
    // 300 covers at most 100.
    const float reached = _offset + _velocity * (1 - kept) / friction;
    _velocity = std::abs(_velocity) > RestSpeed ? _velocity * kept : 0;

    const float overrun = std::clamp(reached - Clamped(reached), -MaxOverrun, MaxOverrun) * Decay(SpringBack, seconds);
    _offset = Clamped(reached) + (std::abs(overrun) > RestDistance ? overrun : 0);
}

void ScrollView::Deactivated() {
    _grip.reset();
    // `Clamped` reads the content's size, so an empty handle has to be skipped.
    if (Content)
        SetOffset(Clamped(_offset));
}

void ScrollView::Arrange() {
    Content->SetInset(_axis, -_offset);
}

void ScrollView::OnGrab(const PointerEvent&) {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    _grip = _offset - Travel(pointer.PressPosition);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!_grip)
        return;
    const float wanted = *_grip + Travel(pointer.Position);
    const float pull = wanted - Clamped(wanted);
    // Follows at half the pull at first and stays short of 160: a pull of 320 past the end shows
    // as 80.
    _offset = Clamped(wanted) + pull * MaxOverrun / (std::abs(pull) + 2 * MaxOverrun);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _grip.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    SetOffset(Clamped(_offset + (notches.x - notches.y) * WheelStep));
}

float ScrollView::Travel(Vec2 viewPoint) const {
    const Vec2 local = GetNode().ToLocal(viewPoint);
    return Along(_axis, Vec2{-local.x, local.y});
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.f, Range());
}

} // namespace cinderline
