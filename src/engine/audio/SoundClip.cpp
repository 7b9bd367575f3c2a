/*
 * Reads a clip's length through vorbisfile, without decoding the whole sound.
 */
#include "engine/audio/SoundClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace cinderline {

double MeasureSound(const std::filesystem::path& file) {
    constexpr int AllStreams = -1;
    double length = 0;
    if (OggVorbis_File vorbis; ov_fopen(file.c_str(), &vorbis) == 0) {
        length = ov_time_total(&vorbis, AllStreams);
        ov_clear(&vorbis);
    }
    // Covers a file that did not open, an empty one, and the negative code that ov_time_total
    // returns on error.
    if (length <= 0)
        throw std::runtime_error(file.string() + ": expected Ogg Vorbis sound");
    return length;
}

} // namespace cinderline
