#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <span>

namespace cinderline {

enum class Blend { Alpha, Additive, Opaque };

/// Triangles that share a texture, a blend and a clip, ready for a target.
struct Batch {
    struct Vertex {
        /// In the target's pixels.
        Vec2 Position;
        Pixel Tint;
        /// 0..1 across the texture, from its top left.
        Vec2 Uv;
    };

    /// None draws the vertices' plain colour.
    const Texture* Source = nullptr;
    Blend Mode = Blend::Alpha;
    /// In the target's pixels.
    Rect Clip;
    std::span<const Vertex> Vertices;
    std::span<const int> Indices;
};

/// Where a painter's triangles end up: the window, or memory.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    virtual Vec2 PixelSize() const = 0;
    /// Paints the whole target in one colour.
    virtual void Clear(Pixel color) = 0;
    virtual void Draw(const Batch& batch) = 0;
    /// Starts on what it has been given, where it draws beside the caller, while the rest of the frame is prepared.
    virtual void Submit() {}
};

} // namespace cinderline
