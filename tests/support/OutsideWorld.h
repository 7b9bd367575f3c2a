#pragma once

#include "platform/Platform.h"
#include "support/TempDir.h"

namespace cinderline {

/// The real platform on a fresh data folder, for `StageWith`.
struct OutsideWorld {
    TempDir DataFolder;
    Platform Outside{{.DataFolder = DataFolder.Path()}};
};

} // namespace cinderline
