/*
 * Holds text and integer preferences in a map, filled from the file by the constructor and written
 * back whole by Commit. Setting or deleting a key changes the map alone, so the change is lost
 * unless a Commit follows. Text that could not be understood waits in a queue until it has a file
 * of its own, and Commit works off that queue first.
 */
#include "platform/FilePreferences.h"

#include "engine/core/EngineLog.h"
#include "platform/Files.h"
#include "platform/JsonWriter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <system_error>
#include <utility>

namespace cinderline {
namespace {

// The parser holds integers as signed or unsigned 64-bit values, so each kind is compared in its
// own type. 3000000000 is too large and 5.0 is a real number, so both are refused.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

} // namespace

FilePreferences::FilePreferences(const std::filesystem::path& dataFolder) : _file(dataFolder / "prefs.json") {
    if (const auto text = ReadWholeFile(_file); text && !Parse(*text))
        KeepAside("prefs", *text);
}

bool FilePreferences::Parse(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so fails the next test.
    const auto entries = nlohmann::json::parse(text, nullptr, false);
    if (!entries.is_object())
        return false;
    for (const auto& [key, value] : entries.items()) {
        if (value.is_string())
            _values[key] = value.get<std::string>();
        else if (FitsInt(value))
            _values[key] = value.get<int>();
    }
    // Skipped entries leave the map smaller than the object. For {"a": 1, "b": true} it holds one
    // of two, so the result is false and the constructor keeps the whole text aside, while "a"
    // stays usable.
    return _values.size() == entries.size();
}

bool FilePreferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    if (entry == _values.end())
        return std::string(fallback);
    const int* number = std::get_if<int>(&entry->second);
    // An integer can be read as text, but not the reverse: GetInt gives the fallback for a stored
    // text "7".
    return number ? std::to_string(*number) : std::get<std::string>(entry->second);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    const int* number = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : fallback;
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

void FilePreferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

void FilePreferences::DeleteKey(std::string_view key) {
    _values.erase(std::string(key));
}

bool FilePreferences::Commit() {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject();
    for (const auto& [key, value] : _values)
        std::visit([&](const auto& held) { json.Member(key, held); }, value);
    json.EndObject();

    try {
        // Must come first: if it throws, the old preferences file, perhaps the last place that
        // holds the unread text, is not replaced.
        WriteUnreadableTexts();
        ReplaceFile(_file, json.Text() + '\n');
        return true;
    } catch (const std::system_error& error) {
        EngineLog::Error(fmt::format("The preferences were not saved: {}", error.what()));
        return false;
    }
}

std::optional<std::filesystem::path> FilePreferences::KeepAside(std::string_view name, std::string_view text) {
    // Queued before the attempt, so that after a failure the next Commit or KeepAside tries again.
    _notYetKept.push_back({_file.parent_path() / fmt::format("{}-unreadable.txt", name), std::string(text)});
    try {
        return WriteUnreadableTexts();
    } catch (const std::system_error& error) {
        EngineLog::Error(fmt::format("An unreadable text could not be kept aside: {}", error.what()));
        return std::nullopt;
    }
}

std::filesystem::path FilePreferences::WriteUnreadableTexts() {
    std::filesystem::path kept;
    // An entry leaves the queue only once it is written; if a write throws, that entry and those
    // behind it stay. An empty queue gives an empty path.
    for (; !_notYetKept.empty(); _notYetKept.pop_front()) {
        kept = WriteNewFile(_notYetKept.front().File, _notYetKept.front().Text);
        EngineLog::Warning(fmt::format("An unreadable text was kept in {}", kept.string()));
    }
    return kept;
}

} // namespace cinderline
