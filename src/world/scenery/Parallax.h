#pragma once

#include "engine/scene/Node.h"

namespace cinderline {

/// A layer of scenery that follows a share of the camera's motion and repeats without end.
class Parallax final : public Component {
public:
    /// The width of the tile that its children make up.
    float Length = 1920;
    /// 0 is fixed in the world, 1 is fixed on the screen.
    float ParallaxEffect = 0;
    int LeftCopiesCount = 1;
    int RightCopiesCount = 2;
    bool IsStatic = false;
    /// It marks the region in which abilities can be dropped, and shows only while one is aimed.
    bool CanHide = false;

    void ReInit(Node* cameraTransform);
    void SetVisual(bool state);

    void Describe(Fields& fields) override;
    void Create() override;
    void LateUpdate() override;

private:
    Handle<Node> _cameraTransform;
    float _startPos = 0;
    Vec2 _defaultPosition{0};
};

} // namespace cinderline
