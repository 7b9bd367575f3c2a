#pragma once

#include "platform/Preferences.h"

#include <deque>
#include <map>
#include <variant>

namespace cinderline {

/// Preferences in the data folder's prefs.json: one JSON object of key to text or integer.
class FilePreferences final : public Preferences {
public:
    /// What cannot be understood is kept aside and left out. Throws if the file is there but cannot be opened, since
    /// going on would save over a game that may be perfectly sound.
    explicit FilePreferences(const std::filesystem::path& dataFolder);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    [[nodiscard]] bool Commit() override;
    std::optional<std::filesystem::path> KeepAside(std::string_view name, std::string_view text) override;

private:
    struct UnreadableText {
        std::filesystem::path File;
        std::string Text;
    };

    /// Takes over every sound entry; false if anything else was there.
    bool Parse(const std::string& text);
    /// Returns the last file written.
    std::filesystem::path WriteUnreadableTexts();

    std::filesystem::path _file;
    std::map<std::string, std::variant<std::string, int>, std::less<>> _values;
    std::deque<UnreadableText> _notYetKept;
};

} // namespace cinderline
