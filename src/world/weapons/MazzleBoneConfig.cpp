/*
 * Turns a gun's bone by blending its right axis towards a wanted direction, with a fixed share or
 * one derived from speed and frame time.
 */
#include "world/weapons/MazzleBoneConfig.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

namespace cinderline {

void MazzleBoneConfig::Describe(Fields& fields) {
    fields.Required("Bone", _bone);
    fields("DefaultRotationAngle", _defaultRotationAngle);
    fields.Required("RotationSpeed", _rotationSpeed);
}

void MazzleBoneConfig::SetForwardAxisOnDefaultAngle() {
    RotateRightAxisByDeltaTimeOnDefaultDir(AngleFromLeft(DirectionOf(_defaultRotationAngle)), 1);
}

void MazzleBoneConfig::RotateRightAxisOnDirByProgress(Vec2 dir, float angle, float progress) {
    // The clamp keeps a long frame from turning the bone past `dir`. A speed of 5 and a frame of
    // 0.02 give a share of 0.1.
    _bone->SetRight(glm::mix(_bone->Right(), dir, std::clamp(progress, 0.f, 1.f)));
    // At 45 degrees the bone is flipped vertically, so the gun is not upside down when it points
    // left; at 135 it is not flipped.
    const bool pointsLeft = angle < 90;
    _bone->SetLocalScale({1, pointsLeft ? -1 : 1});
}

void MazzleBoneConfig::RotateRightAxisBySpeedOnDir(Vec2 dir, float angle) {
    RotateRightAxisOnDirByProgress(dir, angle, _rotationSpeed * _bone->GetScene().Time().Delta);
}

void MazzleBoneConfig::RotateRightAxisByDeltaTimeOnDefaultDir(float currentAngle, float progress) {
    RotateRightAxisOnDirByProgress(DirectionOf(_defaultRotationAngle), currentAngle, progress);
}

} // namespace cinderline
