#pragma once

#include <filesystem>
#include <string>

namespace cinderline {

/// The random identifier kept in the file, made on first use. If it cannot be kept, it holds for this run only.
std::string StoredIdentifier(const std::filesystem::path& file);

} // namespace cinderline
