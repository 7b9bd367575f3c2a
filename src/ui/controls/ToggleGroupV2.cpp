/*
 * Holds the toggles that are currently active and enforces their exclusivity together with
 * ToggleV2::Set. A toggle reports that it is on, and the group then switches the other members off
 * through their ordinary setter, so their listeners are told.
 */
#include "ui/controls/ToggleGroupV2.h"

#include "engine/content/ComponentType.h"
#include "engine/core/EngineLog.h"
#include "ui/controls/ToggleV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(ToggleGroupV2);

void ToggleGroupV2::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

void ToggleGroupV2::RegisterToggle(ToggleV2& toggle) {
    // A toggle may join repeatedly, but is listed once.
    if (!Has(toggle))
        m_Toggles.emplace_back(&toggle);
}

void ToggleGroupV2::UnregisterToggle(const ToggleV2& toggle) {
    std::erase(m_Toggles, &toggle);
}

void ToggleGroupV2::NotifyToggleOn(const ToggleV2& toggle) {
    if (Has(toggle))
        SwitchOffAllBut(&toggle);
}

bool ToggleGroupV2::AnyTogglesOn() const {
    return std::ranges::any_of(m_Toggles, [](const auto& toggle) { return toggle->IsOn(); });
}

void ToggleGroupV2::SetAllTogglesOff() {
    // Without this, the last toggle would find no other one on and switch itself back on. Guarded
    // below keeps a failing listener from skipping the restoration.
    const bool allowed = std::exchange(allowSwitchOff, true);
    SwitchOffAllBut(nullptr);
    allowSwitchOff = allowed;
}

bool ToggleGroupV2::Has(const ToggleV2& toggle) const {
    return std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) != m_Toggles.end();
}

void ToggleGroupV2::SwitchOffAllBut(const ToggleV2* kept) {
    // A listener may hide a member, which then leaves the list; one that fails must not leave the group half switched.
    const auto members = m_Toggles;
    for (const auto& toggle : members)
        if (toggle && toggle != kept)
            Guarded([&] { toggle->SetIsOn(false); });
}

} // namespace cinderline
