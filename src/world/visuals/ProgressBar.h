#pragma once

#include "engine/core/Ramp.h"
#include "engine/scene/Component.h"

namespace cinderline {

class SpriteRenderer;

/// A bar in the world, whose length and colour show a percentage.
class ProgressBar final : public Component {
public:
    Handle<SpriteRenderer> Bar;
    cinderline::Gradient Gradient;

    void SetValue(int percent);
    void ReInit() { SetValue(0); }

    void Describe(Fields& fields) override;
};

} // namespace cinderline
