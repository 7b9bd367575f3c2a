#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Selectable.h"

namespace cinderline {

class ToggleGroupV2;

/// A switch whose look is two lists of nodes, one shown while it is on and one while it is off.
class ToggleV2 final : public Selectable {
public:
    /// Also raised, with true, when the group refuses to let it go off.
    Event<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroupV2* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroupV2* group);

    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;
    void Destroyed() override;

private:
    void Press() override { SetIsOn(!m_IsOn); }
    void Set(bool value, bool sendCallback);
    void JoinGroup();
    void LeaveGroup();
    void PlayEffect();

    std::vector<Handle<Node>> stateOn;
    std::vector<Handle<Node>> stateOff;
    Handle<ToggleGroupV2> m_Group;
    bool m_IsOn = false;
};

} // namespace cinderline
