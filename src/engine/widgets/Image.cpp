/*
 * Draws a sprite stretched over its node's rectangle or fitted into it, and can size that
 * rectangle to the sprite on creation.
 */
#include "engine/widgets/Image.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

CINDERLINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", Sprite);
    fields("KeepAspect", KeepAspect);
    fields("NativeSize", _startsAtNativeSize);
    // Reported while the fields are read, before `Create` comes to require the rectangle.
    if (_startsAtNativeSize && !GetNode().Get<UiRect>())
        fields.Fail("NativeSize", "needs a UiRect on the same node");
}

void Image::Create() {
    if (_startsAtNativeSize)
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (Sprite)
        GetNode().Require<UiRect>().SetSize(Sprite.Size());
}

void Image::Draw(Painter& painter, cinderline::Color tint) const {
    const cinderline::Sprite sprite = ShownSprite();
    Rect area = Area();
    if (area.IsEmpty())
        return;
    if (sprite && KeepAspect) {
        // A 50x50 sprite in 200x100 has ratios 4 and 2; the smaller gives 100x100, centred.
        // Without a sprite the whole area is kept.
        const Vec2 room = area.Size() / sprite.Size();
        area = Rect::Around(area.Center(), sprite.Size() * std::min(room.x, room.y));
    }
    painter.DrawSprite(sprite, area, GetNode().ToWorld(), tint);
}

} // namespace cinderline
