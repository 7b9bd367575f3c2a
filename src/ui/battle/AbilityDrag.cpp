/*
 * Shows or hides the mark and area through their alpha, each time putting the mark back at its
 * anchor.
 */
#include "ui/battle/AbilityDrag.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(AbilityDrag);

void AbilityDrag::Describe(Fields& fields) {
    fields.Required("Point", _point);
    fields.Required("Area", _area);
}

void AbilityDrag::Show(bool shown) {
    _point->Alpha = _area->Alpha = shown ? 1 : 0;
    PointRect().SetAnchoredPosition(Vec2{0});
}

} // namespace cinderline
