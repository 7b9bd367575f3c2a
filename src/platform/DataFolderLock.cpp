#include "platform/DataFolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace cinderline {
namespace {

FileDescriptor OpenFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return FileDescriptor(folder, O_RDONLY | O_DIRECTORY);
}

} // namespace

// The folder itself is locked rather than a file in it, which also works when it is read-only or the disk is full.
DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) : _folder(OpenFolder(dataFolder)) {
    if (_folder.IsOpen() && ::flock(_folder.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    if (error == EWOULDBLOCK)
        throw DataFolderInUse("the game is already running with the data folder " + dataFolder.string());
    throw std::system_error(error, std::generic_category(), "cannot lock the data folder " + dataFolder.string());
}

} // namespace cinderline
