/*
 * Looks sprites up by name in the provided library and answers for their measures. Read takes a
 * null or empty value as no sprite, and reports an unknown name through the value it came from.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Value.h"
#include "engine/core/Provided.h"
#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

std::string NotFound(std::string_view name) {
    return fmt::format("there is no sprite \"{0}\" (expected art/{0}.svg, rasterised by the build)", name);
}

} // namespace

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Provided<SpriteLibrary>().Find(name);
    if (!sprite)
        throw ContentError(NotFound(name));
    return sprite;
}

const SpriteInfo& Sprite::Info() const {
    static const SpriteInfo none;
    return _info ? *_info : none;
}

Rect Sprite::Bounds(Vec2 size) const {
    // The pivot scales with the size: 25 of 100 becomes 50 of 200, spanning -50 to 150. Without a
    // sprite it is the middle.
    const Vec2 pivot = _info ? size * Pivot() / Size() : size / 2.f;
    return {-pivot, size - pivot};
}

void Read(const Value& value, Sprite& sprite) {
    if (value.IsNull() || value.AsText().empty())
        sprite = {};
    else if (!(sprite = Provided<SpriteLibrary>().Find(value.AsText())))
        value.Fail(NotFound(value.AsText()));
}

} // namespace cinderline
