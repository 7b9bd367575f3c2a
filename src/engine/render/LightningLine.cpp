/*
 * Builds a random polyline between two points from a seed that Animate renews once more than
 * Interval has passed. Trace works from that seed, the strand and the present ends, so draws
 * between two renewals show the same bolt even while its ends move.
 */
#include "engine/render/LightningLine.h"

#include "engine/content/ComponentType.h"

namespace cinderline {
namespace {

constexpr float MostSegments = 128;
/// How much of a kink the next point keeps: the bolt wanders instead of merely zigzagging.
constexpr float Wander = 0.45f;

} // namespace

CINDERLINE_COMPONENT(LightningLine);

void LightningLine::Describe(Fields& fields) {
    fields("StartPosition", StartPosition);
    fields("EndPosition", EndPosition);
    fields("SegmentLength", SegmentLength);
    fields("Amplitude", Amplitude);
    fields("Interval", Interval);
    fields("Strands", Strands);
    if (SegmentLength <= 0)
        fields.Fail("SegmentLength", "must be above 0");
}

void LightningLine::Create() {
    _shapes = Scatter::NextOf(GetScene());
    _shape = _shapes.Next();
}

void LightningLine::Animate() {
    _age += DeltaTime();
    if (_age > Interval) {
        _age = 0;
        _shape = _shapes.Next();
    }
}

void LightningLine::Trace(int strand, std::vector<Vec2>& points) const {
    const Vec2 span = EndPosition - StartPosition;
    const Vec2 side = Normalized({-span.y, span.x});
    // Ends 280 apart at a SegmentLength of 28 give 10 segments; equal ends give 0, and just the
    // two end points remain.
    const int segments = int(std::min(std::ceil(glm::length(span) / SegmentLength), MostSegments));
    Scatter scatter(_shape + std::uint32_t(strand));
    float stray = 0;
    points.assign(1, StartPosition);
    for (int i = 1; i < segments; ++i) {
        const float t = float(i) / float(segments);
        // 0 at both ends and 1 halfway, so the bolt meets its ends without a jump: t = 0.2 gives
        // 0.8.
        const float freedom = 2 * std::sqrt(t * (1 - t));
        stray = std::clamp(stray * Wander + scatter.Within(Amplitude), -Amplitude, Amplitude);
        points.push_back(StartPosition + span * t + side * (stray * freedom));
    }
    points.push_back(EndPosition);
}

} // namespace cinderline
