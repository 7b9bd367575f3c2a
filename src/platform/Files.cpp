/*
 * Reads and writes whole files with POSIX calls and reports failures as exceptions that carry the
 * path. A replacement goes through a synced draft and a rename, a new file is created under the
 * first free name, and a failed append is cut off again. Descriptors are local objects, so they
 * are closed on every way out, exceptions included.
 */
#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace cinderline {
namespace fs = std::filesystem;
namespace {

// The default argument reads `errno` at the moment of the call. A caller that makes other system
// calls first must save the value and pass it.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

fs::path MakeFolderOf(const fs::path& file) {
    // Made absolute first, because a bare name such as "a.txt" has an empty parent path.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    return folder;
}

bool WriteAll(const FileDescriptor& output, std::string_view text) {
    while (!text.empty()) {
        // A write may take only part of the text: if 5 of 8 bytes go out, the loop goes on with
        // the last 3. An interrupted call is repeated, and any other error stays in `errno` for
        // the caller.
        const ssize_t written = ::write(output.Number(), text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Puts the text on the disk, or removes the file again.
void FillFreshFile(const FileDescriptor& output, const fs::path& file, std::string_view text) {
    if (WriteAll(output, text) && ::fsync(output.Number()) == 0)
        return;
    // Saved because unlink may overwrite it.
    const int error = errno;
    ::unlink(file.c_str());
    Fail("write", file, error);
}

/// Makes a new name last. Some file systems cannot sync a folder, and the file is in place either way.
void SyncFolder(const fs::path& folder) {
    if (const FileDescriptor opened(folder, O_RDONLY | O_DIRECTORY); opened.IsOpen())
        ::fsync(opened.Number());
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    const FileDescriptor input(file, O_RDONLY);
    if (!input.IsOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("read", file);
    }
    std::string text;
    std::array<char, 16384> block;
    // Zero, the end of the file, stops the loop; -1 counts as true and so reaches the error test.
    while (const ssize_t count = ::read(input.Number(), block.data(), block.size())) {
        if (count > 0)
            text.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read", file);
    }
    return text;
}

void ReplaceFile(const fs::path& file, std::string_view text) {
    const fs::path folder = MakeFolderOf(file);
    // The draft lies beside the file because a rename cannot cross file systems. One left by an
    // earlier run is simply truncated.
    const fs::path draft = fs::path(file) += ".tmp";
    const FileDescriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.IsOpen())
        Fail("create", draft);
    FillFreshFile(output, draft, text);
    // The draft is already synced here, so the name never points to text that has yet to reach the
    // disk.
    fs::rename(draft, file);
    SyncFolder(folder);
}

fs::path WriteNewFile(const fs::path& wanted, std::string_view text) {
    const fs::path folder = MakeFolderOf(wanted);
    fs::path file = wanted;
    for (int next = 2;; ++next) {
        // O_EXCL makes the test for a free name and the creation one step, so an existing file is
        // not opened or overwritten.
        if (const FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL); output.IsOpen()) {
            FillFreshFile(output, file, text);
            SyncFolder(folder);
            return file;
        }
        // Still the error from open, since a descriptor that is not open makes no close call.
        if (errno != EEXIST)
            Fail("create", file);
        // Built from `wanted` each time, so that the numbers do not pile up: "a-2.txt" is followed
        // by "a-3.txt", not "a-2-3.txt".
        file.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), next, wanted.extension().string()));
    }
}

void AppendToFile(const fs::path& file, std::string_view text) {
    MakeFolderOf(file);
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!output.IsOpen())
        Fail("open", file);
    const auto sizeBefore = static_cast<std::uintmax_t>(::lseek(output.Number(), 0, SEEK_END));
    if (WriteAll(output, text))
        return;
    const int error = errno;
    std::error_code ignored;
    // The overload with an error code does not throw, so the caller learns of the failed write and
    // not of a failed cut.
    fs::resize_file(file, sizeBefore, ignored);
    Fail("write", file, error);
}

} // namespace cinderline
