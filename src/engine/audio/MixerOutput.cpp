#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineLog.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace cinderline {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr std::size_t FrameBytes = Speakers * sizeof(Sint16);
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using MusicPtr = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

int MixerLoops(bool loop) {
    return loop ? -1 : 0;
}

/// A clip in memory, on the mixer channel `index`, which it marks as `taken` for as long as it lives.
class ChunkChannel final : public AudioChannel {
public:
    ChunkChannel(int index, bool& taken, const Mix_Chunk& clip, double position, bool loop, float gain)
        : _index(index), _taken(taken), _chunk(clip) {
        _taken = true;
        SkipTo(position, loop);
        SetGain(gain);
        Mix_PlayChannel(_index, &_chunk, MixerLoops(loop));
    }

    ~ChunkChannel() override {
        Mix_HaltChannel(_index);
        _taken = false;
    }

    void SetGain(float gain) override { Mix_Volume(_index, MixerVolume(gain)); }

private:
    /// The mixer cannot seek in a chunk, so it is given the rest of a one-shot, or a rotated copy of a loop.
    void SkipTo(double position, bool loop) {
        const std::size_t skipped =
            std::min<std::size_t>(static_cast<std::size_t>(position * SampleRate) * FrameBytes, _chunk.alen);
        if (!loop) {
            _chunk.abuf += skipped;
            _chunk.alen -= static_cast<Uint32>(skipped);
        } else if (skipped > 0) {
            _rotated.resize(_chunk.alen);
            std::rotate_copy(_chunk.abuf, _chunk.abuf + skipped, _chunk.abuf + _chunk.alen, _rotated.begin());
            _chunk.abuf = _rotated.data();
        }
    }

    int _index;
    bool& _taken;
    Mix_Chunk _chunk;
    std::vector<Uint8> _rotated;
};

/// The mixer's one stream. Freeing the music stops it.
class StreamChannel final : public AudioChannel {
public:
    StreamChannel(MusicPtr music, double position, bool loop, float gain) : _music(std::move(music)) {
        SetGain(gain);
        Mix_FadeInMusicPos(_music.get(), MixerLoops(loop), 0, position);
    }

    void SetGain(float gain) override { Mix_VolumeMusic(MixerVolume(gain)); }

private:
    MusicPtr _music;
};

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) != 0) {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_AllocateChannels(ChannelCount);
    }

    ~MixerOutput() override {
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Load(const SoundClip& clip) override {
        if (clip.Stream || _chunks.contains(clip.File))
            return;
        ChunkPtr chunk(Mix_LoadWAV(clip.File.c_str()), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(clip.File.string() + ": " + Mix_GetError());
        _chunks.emplace(clip.File, std::move(chunk));
    }

    std::unique_ptr<AudioChannel> Start(const SoundClip& clip, double position, bool loop, float gain) override {
        if (clip.Stream) {
            MusicPtr music(Mix_LoadMUSType_RW(SDL_RWFromFile(clip.File.c_str(), "rb"), MUS_OGG, SDL_TRUE),
                           Mix_FreeMusic);
            return music ? std::make_unique<StreamChannel>(std::move(music), position, loop, gain) : nullptr;
        }
        const auto vacant = std::ranges::find(_taken, false);
        if (vacant == _taken.end())
            return nullptr;
        const auto index = static_cast<int>(vacant - _taken.begin());
        return std::make_unique<ChunkChannel>(index, *vacant, *_chunks.at(clip.File), position, loop, gain);
    }

private:
    std::map<std::filesystem::path, ChunkPtr> _chunks;
    std::array<bool, ChannelCount> _taken{};
};

} // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    try {
        return std::make_unique<MixerOutput>();
    } catch (const std::runtime_error& error) {
        EngineLog::Warning(std::string("no sound device, playing without sound: ") + error.what());
        return SilentOutput();
    }
}

} // namespace cinderline
