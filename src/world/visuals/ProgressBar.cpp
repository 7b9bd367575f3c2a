/*
 * Shows a percentage as the horizontal scale of a bar and as a colour from its gradient.
 */
#include "world/visuals/ProgressBar.h"

#include "engine/content/ComponentType.h"
#include "engine/render/SpriteRenderer.h"

namespace cinderline {

CINDERLINE_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields("Bar", Bar);
    fields("Gradient", Gradient);
}

void ProgressBar::SetValue(int percent) {
    if (!Bar)
        return;
    // 25 gives 0.25; 150 counts as 100 and -5 as 0.
    const float filled = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    Bar->Color = Gradient.At(filled);
    Bar->GetNode().SetLocalScale({filled, Bar->GetNode().LocalScale().y});
}

} // namespace cinderline
