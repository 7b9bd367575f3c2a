#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace cinderline {

class Value;

/// The rim of a nine-slice that keeps its thickness when the sprite is stretched.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A place across a drawing, with the bottom and the top of the band there that holds all it shows, in 0..1 from its
/// bottom left.
struct OutlinePoint {
    float Across = 0;
    float Bottom = 0;
    float Top = 1;
};

/// A drawing's measures and its place in an atlas.
struct SpriteInfo {
    std::string Name;
    const Texture* Page = nullptr;
    /// In the page's pixels, from its top left.
    Rect Pixels;
    Vec2 Size{};
    Vec2 Pivot{};
    SpriteBorder Border;
    bool IsOpaque = false;
    /// Left to right, what the whole drawing is drawn as in place of its rectangle, so that its clear corners are not
    /// filled; none for the rectangle.
    std::vector<OutlinePoint> Outline;
};

/// Refers to a drawing, or to none. Cheap to copy, and measurable without a display.
class Sprite {
public:
    Sprite() = default;
    /// `info` must outlive the sprite.
    explicit Sprite(const SpriteInfo& info) : _info(&info) {}
    /// Looks in the provided SpriteLibrary; throws for an unknown name.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// All empty for no sprite.
    const SpriteInfo& Info() const;
    const std::string& Name() const { return Info().Name; }
    Vec2 Size() const { return Info().Size; }
    /// In units from the bottom left corner.
    Vec2 Pivot() const { return Info().Pivot; }
    const SpriteBorder& Border() const { return Info().Border; }

    /// The rectangle it covers at the given size with its pivot on the origin.
    Rect Bounds(Vec2 size) const;
    Rect Bounds() const { return Bounds(Size()); }

private:
    const SpriteInfo* _info = nullptr;
};

/// A sprite's name; an empty one is no sprite.
void Read(const Value& value, Sprite& sprite);

} // namespace cinderline
