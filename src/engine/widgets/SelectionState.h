#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace cinderline {

class Fields;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A control's sprite in each state but the normal one.
struct SpriteSet {
    Sprite Highlighted;
    Sprite Pressed;
    Sprite Selected;
    Sprite Disabled;

    Sprite For(SelectionState state) const;
    void Describe(Fields& fields);
};

/// A control's tint in each state.
struct ColorBlock {
    Color Normal;
    Color Highlighted;
    Color Pressed{0.8f, 0.8f, 0.8f};
    Color Selected;
    Color Disabled{0.8f, 0.8f, 0.8f, 0.5f};
    float FadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
    Color For(SelectionState state) const;
    void Describe(Fields& fields);
};

} // namespace cinderline
