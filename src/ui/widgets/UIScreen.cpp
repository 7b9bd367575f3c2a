/*
 * Looks up the nearest canvas's scale on the first request and keeps that answer, even if the
 * canvas's scale changes later.
 */
#include "ui/widgets/UIScreen.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/Canvas.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIScreen);

float UIScreen::ScaleFactor() const {
    if (!_scaleFactor) {
        const auto* canvas = GetNode().GetInParents<Canvas>();
        _scaleFactor = canvas ? canvas->ScaleFactor() : 1;
    }
    return *_scaleFactor;
}

} // namespace cinderline
