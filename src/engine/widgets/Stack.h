#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/UiRect.h"

namespace cinderline {

enum class StackAlign { Start, Center, End };
CINDERLINE_ENUM_NAMES(StackAlign, Start, Center, End)

/// Lines up the active children that have a `UiRect`. Across the line each keeps to its own anchors.
class Stack : public Component, public Layout {
public:
    float Spacing = 0;
    /// Before the first child and after the last.
    float Padding = 0;
    StackAlign Align = StackAlign::Start;
    /// Makes its own rectangle as long as its content.
    bool Fit = false;

    void Describe(Fields& fields) override;
    void Arrange() override;

protected:
    explicit Stack(Axis axis) : _axis(axis) {}

private:
    Axis _axis;
};

/// From left to right.
class Row final : public Stack {
public:
    Row() : Stack(Axis::Horizontal) {}
};

/// From the top down.
class Column final : public Stack {
public:
    Column() : Stack(Axis::Vertical) {}
};

} // namespace cinderline
