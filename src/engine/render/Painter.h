#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawTarget.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace cinderline {

class TextLayout;

struct MeshVertex {
    Vec2 Position{};
    /// 0..1 across the sprite, from its bottom left.
    Vec2 Uv{};
    Color Tint;
};

/// Draws in view units, drops what cannot be seen, and hands the rest to its target in as few batches as it can: a
/// shape joins an earlier batch of its texture and blend when it overlaps nothing drawn since, which leaves the picture
/// as it was. Each `transform` leads from the shape's own space to the view. No sprite means a plain colour. Once a
/// frame, when enough of the view waits, it is sent and the target told to start on it, so that a renderer with
/// threads of its own fills the back of the picture while the front is still being worked out.
class Painter {
public:
    struct Statistics {
        int Batches = 0;
        int Triangles = 0;
    };

    explicit Painter(DrawTarget& target);

    /// Starts a frame: black all over, at the target's present size. A new painter has begun its first.
    void Begin();
    /// Sends what is still waiting. Ends every frame.
    void Flush();

    /// Stretches the sprite over `rect`, as a nine-slice if it has a border.
    void DrawSprite(Sprite sprite, const Rect& rect, const Affine& transform, Color tint, Blend blend = Blend::Alpha);
    /// Stretches `part` of the sprite (0..1 from its bottom left) over `rect`.
    void DrawSpritePart(Sprite sprite, const Rect& rect, const Rect& part, const Affine& transform, Color tint,
                        Blend blend = Blend::Alpha);
    void FillRect(const Rect& rect, const Affine& transform, Color color);
    /// Paints the whole view in a colour. Where the colour is opaque, nothing is drawn yet and the view covers the
    /// whole target, it only clears the target, which takes next to no time.
    void FillView(Color color);
    void DrawMesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  const Affine& transform, Blend blend = Blend::Alpha);
    /// Stretches a whole texture over `rect`, hiding what is behind.
    void DrawTexture(const Texture& texture, const Rect& rect, const Affine& transform, Color tint);
    void DrawText(const TextLayout& text, const Affine& transform, Color tint);

    /// Until the matching PopClip, draws only inside `rect` and the clips before it.
    void PushClip(const Rect& rect);
    void PopClip();

    float PixelsPerUnit() const { return _letterbox.PixelsPerUnit(); }
    /// Since the frame began.
    const Statistics& Drawn() const { return _drawn; }

private:
    void DrawNineSlice(Sprite sprite, const Rect& rect, const Affine& transform, Color tint, Blend blend);
    /// The whole sprite as the band of its outline.
    void DrawOutlined(Sprite sprite, const Rect& rect, const Affine& transform, Color tint, Blend blend);
    void ClearPending();
    void Add(const Texture* texture, Blend blend, const Rect& bounds, std::span<const Batch::Vertex> vertices,
             std::span<const int> indices);
    /// Cuts the triangles of a shape that reaches past the target's edges at those edges, into `_cutVertices` and
    /// `_cutIndices`. The renderer would cut them otherwise, and a software one sends every batch with a corner outside
    /// the window down a much slower path.
    void CutToTarget(std::span<const Batch::Vertex> vertices, std::span<const int> indices);
    /// Counts the pixels of a shape just added, and submits what waits once it comes to a share of the view.
    void SubmitIfDue(const Rect& bounds);

    /// Triangles waiting to be sent, and the pixels they may touch. Its shapes are a chain through `_shapes`.
    struct Pending {
        const Texture* Source = nullptr;
        Blend Mode = Blend::Alpha;
        Rect Bounds;
        std::size_t FirstShape = 0;
        std::size_t LastShape = 0;
    };
    /// A mesh's place in the frame's vertices and indices, which are its own.
    struct Shape {
        std::size_t FirstVertex = 0;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
        std::size_t Next = 0;
    };

    DrawTarget& _target;
    /// In pixels, at the size the frame began with.
    Rect _targetArea;
    Letterbox _letterbox;
    /// In pixels; the first is the view itself.
    std::vector<Rect> _clips;
    /// All the waiting shapes share these, so that the memory held is that of the busiest frame and not more.
    std::vector<Pending> _pending;
    std::vector<Shape> _shapes;
    std::vector<Batch::Vertex> _vertices;
    std::vector<int> _indices;
    /// One batch's shapes gathered for the target.
    std::vector<Batch::Vertex> _batchVertices;
    std::vector<int> _batchIndices;
    std::vector<MeshVertex> _outline;
    std::vector<Batch::Vertex> _mesh;
    std::vector<Batch::Vertex> _cutVertices;
    std::vector<int> _cutIndices;
    std::vector<Batch::Vertex> _polygon;
    std::vector<Batch::Vertex> _kept;
    Statistics _drawn;
    /// Pixels that the shapes given so far this frame may touch, until it has submitted them.
    float _unsubmitted = 0;
    bool _submitted = false;
};

} // namespace cinderline
