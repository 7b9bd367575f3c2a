/*
 * Resolves a drawable's order, leaving the climb through nested groups to DrawGroup.
 */
#include "engine/render/Drawable.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawGroup.h"

namespace cinderline {

void Drawable::Describe(Fields& fields) {
    fields("Visible", Visible);
    fields("Color", Color);
    fields("Additive", Additive);
    fields("Order", Order);
    fields("OrderOffset", OrderOffset);
}

int Drawable::SortingOrder() const {
    if (Order)
        return *Order;
    // The search starts at the drawable's own node, so a group beside it counts as well.
    const DrawGroup* group = GetNode().GetInParents<DrawGroup>();
    return group ? group->SortingOrder() : 0;
}

} // namespace cinderline
