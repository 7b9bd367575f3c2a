#pragma once

#include "engine/core/Math.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cinderline {

/// Keeps the LineRenderer beside it a jagged, flickering bolt between two points of the node's space.
class LightningLine : public Component {
public:
    Vec2 StartPosition{};
    Vec2 EndPosition{};
    float SegmentLength = 28;
    /// How far the bolt strays from the straight line.
    float Amplitude = 22;
    /// Seconds between two shapes.
    float Interval = 0.04f;
    /// Each after the first is thinner.
    int Strands = 2;

    void Describe(Fields& fields) override;
    void Create() override;
    void Animate() override;

    /// Called at each draw, since the ends may be moved until the very end of a frame.
    void Trace(int strand, std::vector<Vec2>& points) const;

private:
    Scatter _shapes;
    std::uint32_t _shape = 0;
    float _age = 0;
};

} // namespace cinderline
