#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cinderline {

/// A file of one JSON text a line. When it is full it becomes "<name>.1", replacing the one before.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 4 << 20;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    /// A line that cannot be written is logged and goes out with the next, up to a file's worth.
    void Append(std::string_view json);

private:
    void RotateIfFull() const;

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::string _unwritten;
};

} // namespace cinderline
