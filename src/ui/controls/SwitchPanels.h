#pragma once

#include "engine/scene/Node.h"

namespace cinderline {

/// Shows the next of its panels whenever the `Toggle` on its node changes, either way.
class SwitchPanels final : public Component {
public:
    std::vector<Handle<Node>> Panels;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnToggleClick(bool isActive);

    std::size_t activePanel = 0;
};

} // namespace cinderline
