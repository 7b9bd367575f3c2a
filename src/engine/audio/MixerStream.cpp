/*
 * Decodes Ogg Vorbis and passes it through an SDL audio stream, which converts it to the device's
 * channels and rate. The constructor opens both, so a bad file fails before the audio thread meets
 * it. After that, AddInto has Fill top up the converter, takes out one buffer and mixes it through
 * Gain. The end comes in two steps: _drained once nothing more is decoded, _ended once the
 * converter is empty too.
 */
#include "engine/audio/MixerStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <SDL.h>

#include <stdexcept>

namespace cinderline {
namespace {

constexpr int DecodeBytes = 4096;
constexpr int Speakers = 2;
constexpr int BigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int SampleBytes = 2;
constexpr int Signed = 1;
constexpr int CurrentSection = -1;

} // namespace

void MixerStream::CloseFile::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

MixerStream::MixerStream(const std::filesystem::path& file, double position, bool loop, int rate, int rampFrames)
    : Gain(rampFrames), _loop(loop) {
    auto vorbis = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), vorbis.get()) != 0)
        throw std::runtime_error(file.string() + ": expected Ogg Vorbis sound");
    // Only an opened file may pass to the deleter that calls ov_clear; until here a plain delete
    // frees it.
    _file.reset(vorbis.release());
    const vorbis_info* info = ov_info(_file.get(), CurrentSection);
    _converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                        AUDIO_S16SYS, Speakers, rate));
    if (!_converter)
        throw std::runtime_error(file.string() + ": " + SDL_GetError());
    if (position > 0 && ov_time_seek(_file.get(), position) != 0)
        _drained = true;
}

void MixerStream::AddInto(std::span<std::int16_t> mix) {
    const auto bytes = static_cast<int>(mix.size_bytes());
    Fill(bytes);
    _converted.resize(mix.size());
    const int got = std::max(SDL_AudioStreamGet(_converter.get(), _converted.data(), bytes), 0);
    // A short read of 1000 bytes fills 500 samples; the rest are zeroed, or the previous buffer's
    // tail would sound again.
    std::fill(_converted.begin() + got / SampleBytes, _converted.end(), 0);
    Gain.AddInto(_converted, mix);
    if (_drained && SDL_AudioStreamAvailable(_converter.get()) == 0)
        _ended.store(true, std::memory_order_release);
}

/// A loop goes back to its first sample as soon as its last is read, so the converter hears no seam.
void MixerStream::Fill(int bytes) {
    char decoded[DecodeBytes];
    // Cleared by a rewind and set by a read, so a loop that yields nothing after rewinding drains
    // instead of spinning here forever.
    bool readSinceStart = true;
    while (!_drained && SDL_AudioStreamAvailable(_converter.get()) < bytes) {
        int section = 0;
        const long read = ov_read(_file.get(), decoded, DecodeBytes, BigEndian, SampleBytes, Signed, &section);
        if (read > 0) {
            SDL_AudioStreamPut(_converter.get(), decoded, static_cast<int>(read));
            readSinceStart = true;
        } else if (read == OV_HOLE) {
            continue;
        } else if (read == 0 && _loop && readSinceStart && ov_pcm_seek(_file.get(), 0) == 0) {
            readSinceStart = false;
        } else {
            _drained = true;
            // The converter holds back samples while it expects more input; flushing releases the
            // last of them.
            SDL_AudioStreamFlush(_converter.get());
        }
    }
}

} // namespace cinderline
