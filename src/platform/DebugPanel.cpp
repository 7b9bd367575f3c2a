/*
 * Moves the debug panel between its states: showing it asks for the code only when one is both
 * required and set.
 */
#include "platform/DebugPanel.h"

namespace cinderline {

void DebugPanel::Show(bool requireEntryCode) {
    _state = requireEntryCode && !_entryCode.empty() ? State::AskingForCode : State::Open;
}

bool DebugPanel::SubmitEntryCode(std::string_view code) {
    if (_state == State::AskingForCode && code == _entryCode)
        _state = State::Open;
    return _state == State::Open;
}

} // namespace cinderline
