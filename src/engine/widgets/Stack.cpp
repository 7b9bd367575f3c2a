/*
 * Measures the active children in one pass, fits its own rectangle if asked, and then places them
 * one after another by inset.
 */
#include "engine/widgets/Stack.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Row);
CINDERLINE_COMPONENT(Column);

void Stack::Describe(Fields& fields) {
    fields("Spacing", Spacing);
    fields("Padding", Padding);
    fields("Align", Align);
    fields("Fit", Fit);
    if (Fit && !GetNode().Get<UiRect>())
        fields.Fail("Fit", "needs a UiRect on the same node");
}

void Stack::Arrange() {
    std::vector<UiRect*> items;
    float length = 2 * Padding;
    for (const auto& child : GetNode().Children()) {
        if (auto* item = child->Get<UiRect>(); item && child->IsActive()) {
            length += Along(_axis, item->Size()) + (items.empty() ? 0 : Spacing);
            items.push_back(item);
        }
    }
    // Comes before the spare room is measured. That then comes to nothing, so `Align` has no
    // effect on a fitted stack.
    if (Fit)
        GetNode().Require<UiRect>().SetLength(_axis, length);

    const float spare = Along(_axis, UiRect::AreaOf(GetNode()).Size()) - length;
    // Content 330 long in a rectangle of 400 leaves 70 spare: centred with a padding of 5, it
    // starts at 40.
    float inset = Padding + (Align == StackAlign::Start ? 0 : Align == StackAlign::Center ? spare / 2 : spare);
    for (UiRect* item : items) {
        item->SetInset(_axis, inset);
        inset += Along(_axis, item->Size()) + Spacing;
    }
}

} // namespace cinderline
