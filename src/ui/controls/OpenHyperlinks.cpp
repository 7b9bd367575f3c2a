/*
 * Looks up the link at the click position and opens it; a click elsewhere on the text does
 * nothing.
 */
#include "ui/controls/OpenHyperlinks.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"
#include "platform/UrlOpener.h"

namespace cinderline {

CINDERLINE_COMPONENT(OpenHyperlinks);

void OpenHyperlinks::Create() {
    _text = &GetNode().Require<Text>();
    // Lets the text receive the pointer.
    _text->CatchesPointer = true;
}

void OpenHyperlinks::OnPointerClick(const PointerEvent& pointer) {
    if (const auto url = _text->LinkAt(pointer.Position))
        Provided<UrlOpener>().Open(*url);
}

} // namespace cinderline
