/*
 * Holds settings that apply to a whole subtree.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/Selectable.h"

namespace cinderline {

CINDERLINE_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("Alpha", Alpha);
    fields("CatchesPointer", CatchesPointer);
    fields("Interactable", _interactable);
}

void CanvasGroup::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Controls must be told of the change, whereas alpha and pointer catching are read anew
    // whenever layers are collected.
    for (Selectable* control : GetNode().GetAllInChildren<Selectable>())
        control->ShowState();
}

} // namespace cinderline
