#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace cinderline {

/// Owns an open file. Files it creates are private to the user, and no child process inherits it.
class FileDescriptor {
public:
    /// On failure `IsOpen` is false and `errno` says why.
    FileDescriptor(const std::filesystem::path& file, int flags)
        : _number(::open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~FileDescriptor() {
        if (IsOpen())
            ::close(_number);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

} // namespace cinderline
