/*
 * Draws a percentage as the width of up to two fills.
 */
#include "ui/widgets/UIProgressBar.h"

#include "engine/content/ComponentType.h"

#include <algorithm>

namespace cinderline {

CINDERLINE_COMPONENT(UIProgressBar);

void UIProgressBar::Describe(Fields& fields) {
    fields("Bar1", Bar1);
    fields("Bar2", Bar2);
}

// Values are held within 0 to 100, so 130 gives a width of 100; the height is kept.
void UIProgressBar::SetValue(int value) {
    for (UiRect* bar : {Bar1.Get(), Bar2.Get()})
        if (bar)
            bar->SetSizeDelta({std::clamp(value, 0, Full), bar->SizeDelta().y});
}

} // namespace cinderline
