#pragma once

#include "engine/scene/Component.h"

namespace cinderline {

class ToggleV2;

/// Keeps at most one of its active toggles on.
class ToggleGroupV2 final : public Component {
public:
    /// Whether the last toggle that is on may go off.
    bool allowSwitchOff = false;

    void RegisterToggle(ToggleV2& toggle);
    void UnregisterToggle(const ToggleV2& toggle);
    /// Switches the others off, if this one is a member.
    void NotifyToggleOn(const ToggleV2& toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

    void Describe(Fields& fields) override;

private:
    bool Has(const ToggleV2& toggle) const;
    void SwitchOffAllBut(const ToggleV2* kept);

    std::vector<Handle<ToggleV2>> m_Toggles;
};

} // namespace cinderline
