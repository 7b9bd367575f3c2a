#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Selectable.h"

namespace cinderline {

/// A switch that shows one node while it is on and another while it is off.
class Toggle final : public Selectable {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Describe(Fields& fields) override;
    void Create() override { SetIsOnWithoutNotify(_isOn); }

private:
    void Press() override { SetIsOn(!_isOn); }

    bool _isOn = false;
    Handle<Node> _shownOn;
    Handle<Node> _shownOff;
};

} // namespace cinderline
