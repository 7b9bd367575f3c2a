#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cinderline {

/// Texts and integers that outlast the run. Changes stay in memory until `Commit`.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// An integer under the key reads as its digits.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Stores everything or nothing. A failure is logged, leaves what was stored before whole, and may be retried.
    [[nodiscard]] virtual bool Commit() = 0;

    /// Keeps a text that could not be understood in a file of its own, never replacing an earlier one, and returns
    /// that file. If it cannot be written now, no `Commit` succeeds until it has been.
    virtual std::optional<std::filesystem::path> KeepAside(std::string_view name, std::string_view text) = 0;
};

} // namespace cinderline
