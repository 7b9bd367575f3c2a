/*
 * Picks a control's sprite or tint by using the state's number as an index, and lists the fields
 * of both sets.
 */
#include "engine/widgets/SelectionState.h"

#include "engine/content/Fields.h"

#include <array>

namespace cinderline {

Sprite SpriteSet::For(SelectionState state) const {
    // The order must follow `SelectionState`. The normal state gets an empty sprite, so that the
    // image falls back to its own.
    return std::array{Sprite{}, Highlighted, Pressed, Selected, Disabled}.at(static_cast<std::size_t>(state));
}

void SpriteSet::Describe(Fields& fields) {
    fields("Highlighted", Highlighted);
    fields("Pressed", Pressed);
    fields("Selected", Selected);
    fields("Disabled", Disabled);
}

Color ColorBlock::For(SelectionState state) const {
    return std::array{Normal, Highlighted, Pressed, Selected, Disabled}.at(static_cast<std::size_t>(state));
}

void ColorBlock::Describe(Fields& fields) {
    fields("Normal", Normal);
    fields("Highlighted", Highlighted);
    fields("Pressed", Pressed);
    fields("Selected", Selected);
    fields("Disabled", Disabled);
    fields("FadeDuration", FadeDuration);
}

} // namespace cinderline
