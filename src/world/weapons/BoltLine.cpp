/*
 * Draws a shot as a line whose two ends are set anew every frame, so it follows both muzzle and
 * target until the shooting ends.
 */
#include "world/weapons/BoltLine.h"

#include "engine/content/ComponentType.h"
#include "world/visuals/LineRenderVisual.h"

namespace cinderline {

CINDERLINE_COMPONENT(BoltLine);

void BoltLine::SetBaseProps() {
    Span(Vec2{0}, Vec2{0});
    MoveToSource();
}

Routine BoltLine::Shooting() {
    // Collapses the line before it is shown; otherwise the span of its last use could appear.
    SetBaseProps();
    Visual->SetVisible(true);
    co_await EndOfFrame{};
    while (_isShooting && _target) {
        Span(GetNode().ToLocal(_source->Position()), GetNode().ToLocal(_target->Position()));
        co_await EndOfFrame{};
    }
    Vanish();
}

void BoltLine::Span(Vec2 start, Vec2 end) {
    auto& line = Visual->GetNode().Require<LineRenderVisual>();
    line.SetStartPosition(start);
    line.SetEndPosition(end);
}

} // namespace cinderline
