#pragma once

#include "platform/FileDescriptor.h"

#include <stdexcept>

namespace cinderline {

struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a second game from saving over the first. The system lifts the lock however the process ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `DataFolderInUse` if another game holds it.
    explicit DataFolderLock(const std::filesystem::path& dataFolder);

private:
    FileDescriptor _folder;
};

} // namespace cinderline
