#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace cinderline {

/// Shows the graphics at and below its node over the world, in tree order. A canvas with a higher sorting order is
/// drawn later and hit first, wherever it is in the tree: adding one to a control lifts that control.
class Canvas final : public Component {
public:
    Canvas() = default;
    explicit Canvas(int sortingOrder) : _sortingOrder(sortingOrder) {}

    /// Its own if it has one, else that of the canvas around it, else 0.
    int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The canvas around this one, or null.
    Canvas* Outer() const;
    /// View units per unit of the canvas.
    float ScaleFactor() const { return glm::length(GetNode().ToWorld().X); }

    void Describe(Fields& fields) override;
    void Create() override;

private:
    std::optional<int> _sortingOrder;
};

} // namespace cinderline
