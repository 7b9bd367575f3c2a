#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cinderline {

/// What the debug-options panel offers and whether it is open. The user interface draws it.
class DebugPanel {
public:
    enum class State { Hidden, AskingForCode, Open };

    struct Entry {
        std::string Category;
        std::string Label;
        /// Flips the switch or presses the button.
        std::function<void()> Press;
        /// Empty for a button.
        std::function<bool()> IsOn = {};

        bool IsSwitch() const { return static_cast<bool>(IsOn); }
    };

    /// With an empty code the panel opens without asking.
    explicit DebugPanel(std::string entryCode) : _entryCode(std::move(entryCode)) {}

    void SetEntries(std::vector<Entry> entries) { _entries = std::move(entries); }
    /// Entries of one category stand together.
    const std::vector<Entry>& Entries() const { return _entries; }

    State CurrentState() const { return _state; }
    void Show(bool requireEntryCode);
    void Hide() { _state = State::Hidden; }
    /// Opens the panel if it is asking for the code and this is it.
    bool SubmitEntryCode(std::string_view code);

private:
    std::string _entryCode;
    std::vector<Entry> _entries;
    State _state = State::Hidden;
};

} // namespace cinderline
