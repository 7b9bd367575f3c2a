/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by relative name, and removes the whole tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cinderline {

/// A fresh folder that goes away with all that is in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cinderline-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable buffer.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time.
    TempDir(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& file, std::string_view text) const {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << text;
    }
    // A missing file reads as an empty string.
    std::string Read(const std::string& file) const {
        std::ostringstream text;
        text << std::ifstream(_path / file, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

} // namespace cinderline
