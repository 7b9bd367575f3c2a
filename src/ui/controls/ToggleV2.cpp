/*
 * Keeps a flag, shows the matching nodes and negotiates each change with the group. Membership
 * follows activation, so a hidden toggle does not count as the one that is on; m_Group is kept,
 * which lets it rejoin later.
 */
#include "ui/controls/ToggleV2.h"

#include "engine/content/ComponentType.h"
#include "ui/controls/ToggleGroupV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(ToggleV2);

void ToggleV2::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("stateOn", stateOn);
    fields("stateOff", stateOff);
    fields("group", m_Group);
    fields("isOn", m_IsOn);
}

void ToggleV2::SetGroup(ToggleGroupV2* group) {
    LeaveGroup();
    m_Group = group;
    JoinGroup();
    PlayEffect();
}

void ToggleV2::Activated() {
    Selectable::Activated();
    JoinGroup();
    PlayEffect();
}

void ToggleV2::Deactivated() {
    LeaveGroup();
    Selectable::Deactivated();
}

void ToggleV2::Destroyed() {
    if (m_Group)
        m_Group->SetAllTogglesOff();
}

void ToggleV2::Set(bool value, bool sendCallback) {
    if (std::exchange(m_IsOn, value) == value)
        return;
    const bool grouped = m_Group && m_Group->IsActive() && IsActive();
    // The flag is already changed here. If A is the only one on and goes off, none is left, so A
    // returns to on. If B goes on, A's own call finds B on and may stay off.
    if (grouped && (m_IsOn || (!m_Group->AnyTogglesOn() && !m_Group->allowSwitchOff))) {
        m_IsOn = true;
        m_Group->NotifyToggleOn(*this);
    }
    PlayEffect();
    if (sendCallback)
        onValueChanged(m_IsOn);
}

void ToggleV2::JoinGroup() {
    if (!m_Group || !IsActive())
        return;
    m_Group->RegisterToggle(*this);
    // A toggle that joins while on wins over the member that was on.
    if (m_IsOn)
        m_Group->NotifyToggleOn(*this);
}

void ToggleV2::LeaveGroup() {
    if (m_Group)
        m_Group->UnregisterToggle(*this);
}

void ToggleV2::PlayEffect() {
    for (const auto& node : stateOn)
        node->SetActive(m_IsOn);
    for (const auto& node : stateOff)
        node->SetActive(!m_IsOn);
}

} // namespace cinderline
