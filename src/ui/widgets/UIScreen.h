#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace cinderline {

/// Base of every screen, panel, popup and widget.
class UIScreen : public Component {
public:
    /// Its node's own switch, whatever the parents' are.
    virtual bool Enabled() const { return GetNode().IsActive(); }
    virtual void SetEnabled(bool value) { GetNode().SetActive(value); }
    /// Returns to the initial look.
    virtual void ReInit() {}

    /// That of the nearest canvas when first asked; 1 without one.
    float ScaleFactor() const;

private:
    mutable std::optional<float> _scaleFactor;
};

} // namespace cinderline
