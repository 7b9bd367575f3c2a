/*
 * Stores each call as a command and copies its vertices and indices into two arrays shared by the
 * whole frame. Play repeats the calls on the target in their order and empties all three lists.
 * Textures are kept only as pointers, so they must live until then.
 */
#include "engine/render/FrameRecorder.h"

namespace cinderline {

void FrameRecorder::Clear(Pixel color) {
    _commands.push_back({.What = Command::Kind::Clear, .Color = color});
}

void FrameRecorder::Draw(const Batch& batch) {
    // Positions are stored instead of spans because the arrays may move as they grow. They are
    // read before the copying: after a first batch of 4 vertices, the second starts at 4.
    _commands.push_back({.Source = batch.Source,
                         .Mode = batch.Mode,
                         .Clip = batch.Clip,
                         .FirstVertex = _vertices.size(),
                         .VertexCount = batch.Vertices.size(),
                         .FirstIndex = _indices.size(),
                         .IndexCount = batch.Indices.size()});
    _vertices.insert(_vertices.end(), batch.Vertices.begin(), batch.Vertices.end());
    _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
}

void FrameRecorder::Submit() {
    _commands.push_back({.What = Command::Kind::Submit});
}

void FrameRecorder::Play(bool inParts) {
    for (const Command& command : _commands) {
        switch (command.What) {
        case Command::Kind::Clear:
            _target.Clear(command.Color);
            break;
        case Command::Kind::Submit:
            if (inParts)
                _target.Submit();
            break;
        case Command::Kind::Draw:
            // Each batch gets its own stretch of vertices back, so its indices need no shifting.
            _target.Draw({command.Source, command.Mode, command.Clip,
                          std::span(_vertices).subspan(command.FirstVertex, command.VertexCount),
                          std::span(_indices).subspan(command.FirstIndex, command.IndexCount)});
            break;
        }
    }
    // Clearing keeps the vectors' memory for the next frame.
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

} // namespace cinderline
