#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// Takes a number by touch, showing a dot for each digit.
class UIKeypad final : public UIScreen {
public:
    Event<const std::string&> OnEntered;

    /// Forgets the digits and asks for them.
    void ReInit() override { Clear(_prompt); }
    /// Forgets the digits and says that they were wrong.
    void Refuse() { Clear(_refusal); }

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void Clear(const std::string& message);
    void SetDigits(std::string digits);

    /// For 0 to 9.
    std::vector<Handle<Button>> _digitKeys;
    Handle<Button> _eraseKey;
    Handle<Button> _enterKey;
    Handle<Text> _display;
    std::string _prompt;
    std::string _refusal;
    std::string _digits;
};

} // namespace cinderline
