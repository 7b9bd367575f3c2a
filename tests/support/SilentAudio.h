#pragma once

#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Provided.h"

namespace cinderline {

/// For `StageWith`: the content folder's sounds, played to no device.
struct SilentAudio {
    Audio Sound{Provided<ContentLibrary>(), SilentOutput()};

private:
    Provide<Audio> _audio{Sound};
};

} // namespace cinderline
