#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Text.h"

namespace cinderline {

/// Opens the link under a tap on the `Text` of its node.
class OpenHyperlinks final : public Component, public PressHandler {
public:
    void Create() override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    Handle<Text> _text;
};

} // namespace cinderline
