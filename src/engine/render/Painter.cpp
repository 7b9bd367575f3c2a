#include "engine/render/Painter.h"

#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>

namespace cinderline {
namespace {

constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};
/// The slices of an outline, as far as the atlas cuts them: its points' bottoms and tops by turns.
constexpr std::size_t MostOutlineSlices = 32;
constexpr auto OutlineIndices = [] {
    std::array<int, MostOutlineSlices * QuadIndices.size()> indices{};
    for (std::size_t slice = 0; slice < MostOutlineSlices; ++slice) {
        const int bottom = int(slice) * 2;
        const std::array<int, 6> quad{bottom, bottom + 2, bottom + 3, bottom, bottom + 3, bottom + 1};
        std::ranges::copy(quad, indices.begin() + std::ptrdiff_t(slice * quad.size()));
    }
    return indices;
}();
constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr Pixel Black{0, 0, 0, 255};
/// How many later batches a shape may be drawn ahead of, to join one of its own kind: enough for the parts of a few
/// raiders, few enough that the search costs less than the batches it saves.
constexpr std::size_t MostBatchesPassed = 8;
/// A margin, in pixels, for shapes that only touch.
constexpr float OverlapMargin = 1;
/// The share of the view to gather before the renderer is set to work: in a battle the landscape and the train, about
/// what the renderer fills in the time the raiders, the smoke and the interface take to hand over. Only once a frame:
/// each part the renderer is given ends with all of its threads waiting for the slowest, which on a busy machine, where
/// a thread may wait long for a processor, costs more than the early start gains; there the `HandOver` gives the frame
/// at once.
constexpr float SubmittedShare = 2.4f;

Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return std::uint8_t(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

/// From 0..1 across the sprite with y up, to 0..1 across its page with y down.
Vec2 ToPage(const SpriteInfo& sprite, Vec2 uv) {
    if (!sprite.Page)
        return {};
    const Vec2 pixel = sprite.Pixels.Min + sprite.Pixels.Size() * Vec2{uv.x, 1 - uv.y};
    return pixel / Vec2(sprite.Page->Width(), sprite.Page->Height());
}

/// Where a nine-slice is cut along one axis: in the rectangle it fills, and 0..1 in the sprite for each of its three
/// slices.
struct Cuts {
    std::array<float, 4> Drawn;
    std::array<Vec2, 3> Source;
};

/// The stretched middle stays half a texel clear of each rim: a filter that reached across would blend the rim's
/// colour into all of it. `texels` is the sprite's length in its page's pixels.
Cuts Cut(float from, float to, float firstRim, float lastRim, float spriteLength, float texels) {
    const float squeeze = firstRim + lastRim > to - from ? (to - from) / (firstRim + lastRim) : 1;
    const float firstCut = firstRim / spriteLength;
    const float lastCut = 1 - lastRim / spriteLength;
    const float inset = std::min(0.5f / texels, std::max(lastCut - firstCut, 0.f) / 2);
    return {
        {from, from + firstRim * squeeze, to - lastRim * squeeze, to},
        {{{0, firstCut}, {firstCut + (firstRim > 0 ? inset : 0), lastCut - (lastRim > 0 ? inset : 0)}, {lastCut, 1}}}};
}

Batch::Vertex Between(const Batch::Vertex& from, const Batch::Vertex& to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t(std::lround(float(a) + (float(b) - float(a)) * share));
    };
    return {from.Position + (to.Position - from.Position) * share,
            {channel(from.Tint.R, to.Tint.R), channel(from.Tint.G, to.Tint.G), channel(from.Tint.B, to.Tint.B),
             channel(from.Tint.A, to.Tint.A)},
            from.Uv + (to.Uv - from.Uv) * share};
}

/// The part of a polygon on the inner side of one edge of `area`, its colours and texture places carried along.
void KeepInside(std::vector<Batch::Vertex>& polygon, const Rect& area, int axis, bool atMax,
                std::vector<Batch::Vertex>& kept) {
    const float edge = atMax ? area.Max[axis] : area.Min[axis];
    const auto inside = [&](const Batch::Vertex& vertex) {
        return atMax ? vertex.Position[axis] <= edge : vertex.Position[axis] >= edge;
    };
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Batch::Vertex& from = polygon[index];
        const Batch::Vertex& to = polygon[(index + 1) % polygon.size()];
        if (inside(from))
            kept.push_back(from);
        if (inside(from) != inside(to)) {
            kept.push_back(Between(from, to, (edge - from.Position[axis]) / (to.Position[axis] - from.Position[axis])));
            kept.back().Position[axis] = edge;
        }
    }
    std::swap(polygon, kept);
}

} // namespace

void Painter::CutToTarget(std::span<const Batch::Vertex> vertices, std::span<const int> indices) {
    _cutVertices.clear();
    _cutIndices.clear();
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        _polygon.assign({vertices[std::size_t(indices[at])], vertices[std::size_t(indices[at + 1])],
                         vertices[std::size_t(indices[at + 2])]});
        for (int axis = 0; axis < 2; ++axis)
            for (const bool atMax : {false, true})
                KeepInside(_polygon, _targetArea, axis, atMax, _kept);
        const int first = int(_cutVertices.size());
        for (std::size_t corner = 2; corner < _polygon.size(); ++corner)
            _cutIndices.insert(_cutIndices.end(), {first, first + int(corner) - 1, first + int(corner)});
        if (_polygon.size() >= 3)
            _cutVertices.insert(_cutVertices.end(), _polygon.begin(), _polygon.end());
    }
}

Painter::Painter(DrawTarget& target) : _target(target), _letterbox(target.PixelSize()) {
    Begin();
}

void Painter::Begin() {
    _targetArea = {{}, _target.PixelSize()};
    _letterbox = Letterbox(_targetArea.Max);
    _clips.assign(1, _letterbox.ToPixels(ViewRect));
    ClearPending();
    _drawn = {};
    _unsubmitted = 0;
    _submitted = false;
    _target.Clear(Black);
}

void Painter::Flush() {
    for (const Pending& batch : _pending) {
        _batchVertices.clear();
        _batchIndices.clear();
        for (std::size_t index = batch.FirstShape;; index = _shapes[index].Next) {
            const Shape& shape = _shapes[index];
            const int base = int(_batchVertices.size());
            for (std::size_t at = shape.FirstIndex; at < shape.FirstIndex + shape.IndexCount; ++at)
                _batchIndices.push_back(base + _indices[at]);
            const std::size_t end = index + 1 < _shapes.size() ? _shapes[index + 1].FirstVertex : _vertices.size();
            _batchVertices.insert(_batchVertices.end(), _vertices.begin() + std::ptrdiff_t(shape.FirstVertex),
                                  _vertices.begin() + std::ptrdiff_t(end));
            if (index == batch.LastShape)
                break;
        }
        _target.Draw({batch.Source, batch.Mode, _clips.back(), _batchVertices, _batchIndices});
        ++_drawn.Batches;
        _drawn.Triangles += int(_batchIndices.size() / 3);
    }
    ClearPending();
}

void Painter::ClearPending() {
    _pending.clear();
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Affine& transform, Color tint, Blend blend) {
    if (sprite.Border() == SpriteBorder{})
        DrawSpritePart(sprite, rect, Whole, transform, tint, blend);
    else if (!rect.IsEmpty())
        DrawNineSlice(sprite, rect, transform, tint, blend);
}

void Painter::DrawNineSlice(Sprite sprite, const Rect& rect, const Affine& transform, Color tint, Blend blend) {
    const SpriteBorder& border = sprite.Border();
    const Vec2 texels = sprite.Info().Pixels.Size();
    const Cuts across = Cut(rect.Min.x, rect.Max.x, border.Left, border.Right, sprite.Size().x, texels.x);
    const Cuts up = Cut(rect.Min.y, rect.Max.y, border.Bottom, border.Top, sprite.Size().y, texels.y);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect slice{{across.Drawn[x], up.Drawn[y]}, {across.Drawn[x + 1], up.Drawn[y + 1]}};
            const Rect part{{across.Source[x][0], up.Source[y][0]}, {across.Source[x][1], up.Source[y][1]}};
            if (!slice.IsEmpty())
                DrawSpritePart(sprite, slice, part, transform, tint, blend);
        }
    }
}

void Painter::DrawSpritePart(Sprite sprite, const Rect& rect, const Rect& part, const Affine& transform, Color tint,
                             Blend blend) {
    if (tint.A <= 0)
        return;
    const bool hidesAll = blend == Blend::Alpha && tint.A >= 1 && (!sprite || sprite.Info().IsOpaque);
    const std::vector<OutlinePoint>& outline = sprite.Info().Outline;
    if (part == Whole && !hidesAll && !outline.empty() && outline.size() <= MostOutlineSlices + 1) {
        DrawOutlined(sprite, rect, transform, tint, blend);
        return;
    }
    const std::array<MeshVertex, 4> corners{{{rect.Min, part.Min, tint},
                                             {{rect.Max.x, rect.Min.y}, {part.Max.x, part.Min.y}, tint},
                                             {rect.Max, part.Max, tint},
                                             {{rect.Min.x, rect.Max.y}, {part.Min.x, part.Max.y}, tint}}};
    DrawMesh(sprite, corners, QuadIndices, transform, hidesAll ? Blend::Opaque : blend);
}

void Painter::DrawOutlined(Sprite sprite, const Rect& rect, const Affine& transform, Color tint, Blend blend) {
    const std::vector<OutlinePoint>& outline = sprite.Info().Outline;
    _outline.clear();
    for (const OutlinePoint& point : outline) {
        for (const float up : {point.Bottom, point.Top}) {
            const Vec2 place{point.Across, up};
            _outline.push_back({rect.Min + place * rect.Size(), place, tint});
        }
    }
    const std::size_t indices = (outline.size() - 1) * QuadIndices.size();
    DrawMesh(sprite, _outline, std::span(OutlineIndices).first(indices), transform, blend);
}

void Painter::FillRect(const Rect& rect, const Affine& transform, Color color) {
    DrawSpritePart({}, rect, Whole, transform, color);
}

void Painter::FillView(Color color) {
    const bool coversTarget = _clips.size() == 1 && _clips.front() == _targetArea;
    if (coversTarget && color.A >= 1 && _pending.empty() && _drawn.Batches == 0)
        _target.Clear(ToPixel(color));
    else
        FillRect(ViewRect, {}, color);
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, const Affine& transform, Color tint) {
    const SpriteInfo whole{.Page = &texture, .Pixels = {{}, Vec2(texture.Width(), texture.Height())}, .IsOpaque = true};
    DrawSpritePart(Sprite(whole), rect, Whole, transform, tint);
    Flush(); // The caller may edit or free the texture straight away.
}

void Painter::DrawText(const TextLayout& text, const Affine& transform, Color tint) {
    text.Draw(*this, transform, tint);
}

void Painter::DrawMesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       const Affine& transform, Blend blend) {
    const SpriteInfo& info = sprite.Info();
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    _mesh.clear();
    for (const MeshVertex& vertex : vertices) {
        const Vec2 position = _letterbox.ToPixels(transform.Point(vertex.Position));
        bounds = {glm::min(bounds.Min, position), glm::max(bounds.Max, position)};
        _mesh.push_back({position, ToPixel(vertex.Tint), ToPage(info, vertex.Uv)});
    }
    if (!bounds.Overlaps(_clips.back()))
        return;
    if (bounds.Intersection(_targetArea) == bounds) {
        Add(info.Page, blend, bounds, _mesh, indices);
        return;
    }
    CutToTarget(_mesh, indices);
    if (!_cutIndices.empty())
        Add(info.Page, blend, bounds.Intersection(_targetArea), _cutVertices, _cutIndices);
}

void Painter::SubmitIfDue(const Rect& bounds) {
    if (_submitted)
        return;
    const Vec2 seen = bounds.Intersection(_clips.back()).Size();
    _unsubmitted += std::max(seen.x, 0.f) * std::max(seen.y, 0.f);
    const Vec2 view = _clips.front().Size();
    if (_unsubmitted < SubmittedShare * view.x * view.y)
        return;
    Flush();
    _target.Submit();
    _submitted = true;
}

void Painter::Add(const Texture* texture, Blend blend, const Rect& bounds, std::span<const Batch::Vertex> vertices,
                  std::span<const int> indices) {
    const Rect reach{bounds.Min - OverlapMargin, bounds.Max + OverlapMargin};
    Pending* into = nullptr;
    for (std::size_t index = _pending.size(); index-- > 0 && _pending.size() - index <= MostBatchesPassed;) {
        Pending& batch = _pending[index];
        if (batch.Source == texture && batch.Mode == blend) {
            into = &batch;
            break;
        }
        if (batch.Bounds.Overlaps(reach))
            break;
    }
    const std::size_t shape = _shapes.size();
    _shapes.push_back({_vertices.size(), _indices.size(), indices.size(), 0});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    if (into) {
        _shapes[into->LastShape].Next = shape;
        into->LastShape = shape;
        into->Bounds = {glm::min(into->Bounds.Min, bounds.Min), glm::max(into->Bounds.Max, bounds.Max)};
    } else {
        _pending.push_back({texture, blend, bounds, shape, shape});
    }
    SubmitIfDue(bounds);
}

void Painter::PushClip(const Rect& rect) {
    Flush();
    _clips.push_back(_letterbox.ToPixels(rect).Intersection(_clips.back()));
}

void Painter::PopClip() {
    if (_clips.size() == 1)
        throw std::logic_error("PopClip without a PushClip");
    Flush();
    _clips.pop_back();
}

} // namespace cinderline
