#pragma once

#include <filesystem>

namespace cinderline {

/// A file with Vorbis sound in it.
struct SoundClip {
    std::filesystem::path File;
    /// Decoded while it plays instead of being kept in memory.
    bool Stream = false;
    /// In seconds; 0 until the clip is loaded.
    double Length = 0;
};

/// The seconds of sound in an Ogg file. Throws when it cannot be read or holds no Vorbis stream.
double MeasureSound(const std::filesystem::path& file);

} // namespace cinderline
