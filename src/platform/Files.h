#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cinderline {

// The writers below make missing folders, and everything here throws std::system_error naming the file on failure.

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Whatever goes wrong, even a power cut, the file holds either all of its old text or all of the new.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

/// Writes to `wanted`, or to "<stem>-2<extension>" and so on when that name is taken. Returns the file written.
std::filesystem::path WriteNewFile(const std::filesystem::path& wanted, std::string_view text);

/// A failed append leaves no part of the text behind.
void AppendToFile(const std::filesystem::path& file, std::string_view text);

} // namespace cinderline
