/*
 * Create lays copies of the active children side by side, and LateUpdate moves the whole row by a
 * share of the camera's x. When the camera gets a full tile away from the row's origin, the origin
 * shifts by one tile, so a few copies are enough. Nothing moves until ReInit has supplied the
 * camera node.
 */
#include "world/scenery/Parallax.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace cinderline {

CINDERLINE_COMPONENT(Parallax);

void Parallax::Describe(Fields& fields) {
    fields("Length", Length);
    fields("ParallaxEffect", ParallaxEffect);
    fields("LeftCopiesCount", LeftCopiesCount);
    fields("RightCopiesCount", RightCopiesCount);
    fields("IsStatic", IsStatic);
    fields("CanHide", CanHide);
}

void Parallax::Create() {
    constexpr int MostCopies = 4;
    _defaultPosition = GetNode().Position();
    _startPos = _defaultPosition.x;
    LeftCopiesCount = std::clamp(LeftCopiesCount, 0, MostCopies);
    RightCopiesCount = std::clamp(RightCopiesCount, 0, MostCopies);

    // The originals are gathered before copying, since the copies go under the same node and must
    // not be copied in turn.
    std::vector<const Node*> tile;
    for (const auto& child : GetNode().Children())
        if (child->IsActive())
            tile.push_back(child.get());
    // With Length 1920, 1 left and 2 right copies land at -1920, 1920 and 3840; k = 0 is the
    // original.
    for (int k = -LeftCopiesCount; k <= RightCopiesCount; ++k)
        for (const Node* piece : tile)
            if (k != 0)
                Copy(*piece, GetNode())
                    .SetLocalPosition(piece->LocalPosition() + Vec2{Length * static_cast<float>(k), 0});
}

void Parallax::ReInit(Node* cameraTransform) {
    _cameraTransform = cameraTransform;
    GetNode().SetPosition(_defaultPosition);
    _startPos = _defaultPosition.x;
}

void Parallax::SetVisual(bool state) {
    for (const auto& child : GetNode().Children())
        if (auto* sprite = child->Get<SpriteRenderer>(); sprite && child->IsActive())
            sprite->Visible = state;
}

void Parallax::LateUpdate() {
    if (!_cameraTransform || IsStatic)
        return;
    const float cameraX = _cameraTransform->Position().x;
    GetNode().SetPosition({cameraX * ParallaxEffect + _startPos, GetNode().Position().y});
    // Less _startPos, this is the camera's distance from the layer. With ParallaxEffect 0.25 and
    // Length 1920, camera x 2560 gives 1920, so _startPos goes from 0 to 1920.
    const float scrolled = cameraX * (1 - ParallaxEffect);
    if (scrolled >= _startPos + Length)
        _startPos += Length;
    else if (scrolled < _startPos - Length)
        _startPos -= Length;
}

} // namespace cinderline
