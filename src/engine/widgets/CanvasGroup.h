#pragma once

#include "engine/scene/Component.h"

namespace cinderline {

/// Fades, disables or lets the pointer through everything at and below its node.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool CatchesPointer = true;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void Describe(Fields& fields) override;

private:
    bool _interactable = true;
};

} // namespace cinderline
