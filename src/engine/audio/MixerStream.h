#pragma once

#include "engine/audio/GainRamp.h"

#include <SDL_audio.h>

#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace cinderline {

/// A Vorbis file decoded a little at a time on the audio thread, in whatever channels and rate it has, and added into
/// the device's stereo at its own gliding gain.
class MixerStream {
public:
    /// Throws when the file holds no Vorbis sound.
    MixerStream(const std::filesystem::path& file, double position, bool loop, int rate, int rampFrames);
    MixerStream(const MixerStream&) = delete;
    MixerStream& operator=(const MixerStream&) = delete;

    GainRamp Gain;
    /// No one listens any more: it may go once it is silent. The main thread's alone.
    bool Released = false;

    /// On the audio thread.
    void AddInto(std::span<std::int16_t> mix);
    /// Whether a one-shot has given out its last sample.
    bool HasEnded() const { return _ended.load(std::memory_order_acquire); }

private:
    struct CloseFile {
        void operator()(OggVorbis_File* file) const;
    };
    struct FreeConverter {
        void operator()(SDL_AudioStream* converter) const { SDL_FreeAudioStream(converter); }
    };

    /// Decodes until `bytes` of converted sound are waiting, or the file has run out.
    void Fill(int bytes);

    std::unique_ptr<OggVorbis_File, CloseFile> _file;
    std::unique_ptr<SDL_AudioStream, FreeConverter> _converter;
    bool _loop;
    bool _drained = false;
    std::atomic<bool> _ended{false};
    std::vector<std::int16_t> _converted;
};

} // namespace cinderline
