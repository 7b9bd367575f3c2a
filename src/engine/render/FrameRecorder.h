#pragma once

#include "engine/render/DrawTarget.h"

#include <vector>

namespace cinderline {

/// Keeps what is drawn into it, to hand to its target later: the next frame is worked out while the target still fills
/// the last one, and is handed over once that is shown.
class FrameRecorder final : public DrawTarget {
public:
    explicit FrameRecorder(DrawTarget& target) : _target(target) {}

    Vec2 PixelSize() const override { return _target.PixelSize(); }
    void Clear(Pixel color) override;
    void Draw(const Batch& batch) override;
    void Submit() override;

    /// Gives the target all that waits, in order, and forgets it; submitting where the painter did only `inParts`.
    void Play(bool inParts = true);

private:
    struct Command {
        enum class Kind { Clear, Draw, Submit };
        Kind What = Kind::Draw;
        Pixel Color;
        const Texture* Source = nullptr;
        Blend Mode = Blend::Alpha;
        Rect Clip;
        std::size_t FirstVertex = 0;
        std::size_t VertexCount = 0;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    DrawTarget& _target;
    std::vector<Command> _commands;
    std::vector<Batch::Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace cinderline
