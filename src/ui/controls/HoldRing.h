#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace cinderline {

class ButtonLongPress;

/// The part of its sprite that a long press has come through, swept clockwise from twelve o'clock: a ring that
/// fills while the press of the nearest `ButtonLongPress` above it is held.
class HoldRing final : public Graphic {
public:
    cinderline::Sprite Sprite;

    HoldRing() : Graphic(false) {}

    void Draw(Painter& painter, cinderline::Color tint) const override;
    void Describe(Fields& fields) override;
    void Create() override;

private:
    const ButtonLongPress* _press = nullptr;
};

} // namespace cinderline
