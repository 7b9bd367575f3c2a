/*
 * Resolves a group's order by climbing from group to group until one has its own.
 */
#include "engine/render/DrawGroup.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(DrawGroup);

void DrawGroup::Describe(Fields& fields) {
    fields("Order", Order);
    fields("Visible", Visible);
    fields("Tint", Tint);
    fields("Flash", Flash);
}

int DrawGroup::SortingOrder() const {
    if (Order)
        return *Order;
    // Starting from this node could find this group again and recurse without end.
    const Node* parent = GetNode().Parent();
    const DrawGroup* above = parent ? parent->GetInParents<DrawGroup>() : nullptr;
    return above ? above->SortingOrder() : 0;
}

} // namespace cinderline
