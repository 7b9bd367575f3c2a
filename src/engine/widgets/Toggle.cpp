/*
 * Flips on each accepted press and shows the node that matches.
 */
#include "engine/widgets/Toggle.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("IsOn", _isOn);
    fields("ShownOn", _shownOn);
    fields("ShownOff", _shownOff);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    SetIsOnWithoutNotify(on);
    // Comes last, so that listeners already find the new value and nodes.
    OnValueChanged(on);
}

// Applies even an unchanged value, which `Create` relies on.
void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_shownOn)
        _shownOn->SetActive(on);
    if (_shownOff)
        _shownOff->SetActive(!on);
}

} // namespace cinderline
