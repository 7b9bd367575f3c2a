/*
 * Collects key taps in a string and hands it to OnEntered when the enter key is tapped. Digit and
 * erase keys go through SetDigits, which stores the new string and redraws the dots, while Clear
 * empties it and shows a message instead.
 */
#include "ui/debug/UIKeypad.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIKeypad);

void UIKeypad::Describe(Fields& fields) {
    fields.Required("DigitKeys", _digitKeys);
    fields.Required("EraseKey", _eraseKey);
    fields.Required("EnterKey", _enterKey);
    fields.Required("Display", _display);
    fields.Required("Prompt", _prompt);
    fields.Required("Refusal", _refusal);
}

void UIKeypad::Create() {
    // A key's position in the list is the digit it types, so the list's order matters.
    for (std::size_t digit = 0; digit < _digitKeys.size(); ++digit)
        _digitKeys[digit]->OnClick.Add(this, [this, digit] { SetDigits(_digits + std::to_string(digit)); });
    // With no digits, size() - 1 wraps to the largest value and substr still gives an empty
    // string.
    _eraseKey->OnClick.Add(this, [this] { SetDigits(_digits.substr(0, _digits.size() - 1)); });
    // Listeners get a copy, because one that calls Refuse empties _digits during the call.
    _enterKey->OnClick.Add(this, [this] { OnEntered(std::string{_digits}); });
    ReInit();
}

void UIKeypad::Clear(const std::string& message) {
    _digits.clear();
    _display->SetText(message);
}

void UIKeypad::SetDigits(std::string digits) {
    constexpr std::size_t MostDotsShown = 12;
    _digits = std::move(digits);
    std::string dots;
    // The dots stop at 12 while the digits go on: 15 digits show 12 dots, and erasing one changes
    // nothing visible.
    for (std::size_t i = 0; i < std::min(_digits.size(), MostDotsShown); ++i)
        dots += i == 0 ? "•" : " •";
    _display->SetText(dots.empty() ? _prompt : dots);
}

} // namespace cinderline
