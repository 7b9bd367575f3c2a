/*
 * Registers each canvas with the scene's canvas system and settles its drawing order by asking
 * outwards.
 */
#include "engine/widgets/Canvas.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/CanvasSystem.h"

namespace cinderline {

CINDERLINE_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields("SortingOrder", _sortingOrder);
}

void Canvas::Create() {
    GetScene().System<CanvasSystem>().Add(*this);
}

int Canvas::SortingOrder() const {
    // Tests for presence, so an order of 0 of its own still overrides the outer canvas.
    if (_sortingOrder)
        return *_sortingOrder;
    const Canvas* outer = Outer();
    return outer ? outer->SortingOrder() : 0;
}

Canvas* Canvas::Outer() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

} // namespace cinderline
