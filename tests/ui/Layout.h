#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawGroup.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <string>

// What the layout checks share: the bounds of what a node shows, said as a screenshot would show them.

namespace cinderline {

inline Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty())
        return b;
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

/// In pixels from the top left, as a screenshot shows it.
inline std::string Describe(const Rect& rect) {
    return fmt::format("x {:.0f}..{:.0f}, y {:.0f}..{:.0f}", rect.Min.x + ViewSize.x / 2, rect.Max.x + ViewSize.x / 2,
                       ViewSize.y / 2 - rect.Max.y, ViewSize.y / 2 - rect.Min.y);
}

/// Active, and under no hidden draw group.
inline bool IsSeen(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<DrawGroup>(); group && !group->Visible)
            return false;
    return node.IsActiveInTree();
}

} // namespace cinderline
