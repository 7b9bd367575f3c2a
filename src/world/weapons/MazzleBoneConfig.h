#pragma once

#include "engine/scene/Node.h"

namespace cinderline {

/// A part of a gun that turns towards its target. Its `angle`s are unsigned degrees from the negative x axis.
class MazzleBoneConfig {
public:
    static float AngleFromLeft(Vec2 direction) { return AngleBetween({-1, 0}, direction); }

    Node& Bone() const { return *_bone; }
    float AngleBetweenRightAxis() const { return AngleFromLeft(_bone->Right()); }

    void SetForwardAxisOnDefaultAngle();
    /// The longer `dir` is, the further the same progress turns the bone.
    void RotateRightAxisOnDirByProgress(Vec2 dir, float angle, float progress);
    void RotateRightAxisBySpeedOnDir(Vec2 dir, float angle);
    void RotateRightAxisByDeltaTimeOnDefaultDir(float currentAngle, float progress);

    void Describe(Fields& fields);

private:
    Handle<Node> _bone;
    float _defaultRotationAngle = 180;
    float _rotationSpeed = 0;
};

} // namespace cinderline
