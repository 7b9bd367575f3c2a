/*
 * Passes selection on to the base ability slot, then shows or hides the optional Selection image's
 * node to match.
 */
#include "ui/depot/UIDepotAbility.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDepotAbility);

void UIDepotAbility::Describe(Fields& fields) {
    UIAbility::Describe(fields);
    fields("Selection", Selection);
}

void UIDepotAbility::SetSelected(bool selected) {
    UIAbility::SetSelected(selected);
    if (Selection)
        Selection->GetNode().SetActive(selected);
}

} // namespace cinderline
