#include "engine/audio/AudioOutput.h"
#include "engine/audio/GainRamp.h"
#include "engine/audio/MixerStream.h"
#include "engine/core/EngineLog.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace cinderline {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr std::size_t FrameBytes = Speakers * sizeof(Sint16);
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;
/// Short enough to pass for a cut, long enough not to click.
constexpr double RampSeconds = 0.004;
constexpr int RampFrames = static_cast<int>(RampSeconds * SampleRate);
/// Time enough for the device to mix a glide to silence, however its buffers fall; a device that has stopped
/// mixing is not waited for any longer.
constexpr auto FadingOutTime = std::chrono::milliseconds(100);

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

int MixerLoops(bool loop) {
    return loop ? -1 : 0;
}

/// A mixer channel and what it plays, which must outlast the voice that started it until its sound has died away.
struct ChunkSlot {
    Mix_Chunk Chunk{};
    std::vector<Uint8> Rotated;
    GainRamp Gain{RampFrames};
    bool Taken = false;
    /// No one listens any more: it is given back once silent.
    bool Released = false;

    /// The mixer cannot seek in a chunk, so it is given the rest of a one-shot, or a rotated copy of a loop.
    void Take(const Mix_Chunk& clip, double position, bool loop) {
        Chunk = clip;
        Taken = true;
        Released = false;
        const std::size_t skipped =
            std::min<std::size_t>(static_cast<std::size_t>(position * SampleRate) * FrameBytes, Chunk.alen);
        if (!loop) {
            Chunk.abuf += skipped;
            Chunk.alen -= static_cast<Uint32>(skipped);
        } else if (skipped > 0) {
            Rotated.resize(Chunk.alen);
            std::rotate_copy(Chunk.abuf, Chunk.abuf + skipped, Chunk.abuf + Chunk.alen, Rotated.begin());
            Chunk.abuf = Rotated.data();
        }
    }

    /// Runs on the audio thread, on the channel's sound before it is mixed.
    static void Shape(int, void* sound, int bytes, void* slot) {
        static_cast<ChunkSlot*>(slot)->Gain.Scale({static_cast<Sint16*>(sound), bytes / sizeof(Sint16)});
    }
};

/// What a voice holds of a chunk slot or a stream. Letting go fades it out rather than cutting it off.
template <class Held>
class FadingChannel final : public AudioChannel {
public:
    explicit FadingChannel(Held& held) : _held(held) {}
    ~FadingChannel() override {
        _held.Gain.SendTo(0);
        _held.Released = true;
    }

    void SetGain(float gain) override { _held.Gain.SendTo(gain); }

private:
    Held& _held;
};

/// Clips in memory play on the mixer's channels, each through a gain ramp of its own; streams are decoded into the
/// mix ahead of them, as many at once as are asked for, so that one piece of music can fade out under the next.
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
        Mix_HookMusic(&MixerOutput::MixStreams, this);
    }

    ~MixerOutput() override {
        FadeAllOut();
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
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
        return clip.Stream ? StartStream(clip, position, loop, gain) : StartChunk(clip, position, loop, gain);
    }

    void Update() override {
        GiveBackSilentChunks();
        std::vector<std::unique_ptr<MixerStream>> finished;
        {
            const std::scoped_lock lock(_streamsInUse);
            const auto [first, last] = std::ranges::partition(_streams, [](const auto& stream) {
                return !stream->Released || !(stream->Gain.IsSilent() || stream->HasEnded());
            });
            std::move(first, last, std::back_inserter(finished));
            _streams.erase(first, last);
        }
    }

private:
    std::unique_ptr<AudioChannel> StartChunk(const SoundClip& clip, double position, bool loop, float gain) {
        GiveBackSilentChunks();
        auto vacant = std::ranges::find(_slots, false, &ChunkSlot::Taken);
        // Only when every channel is busy is one cut before it has died away.
        if (vacant == _slots.end())
            vacant = std::ranges::find(_slots, true, &ChunkSlot::Released);
        if (vacant == _slots.end())
            return nullptr;
        const auto index = static_cast<int>(vacant - _slots.begin());
        // Once halted, the channel is the main thread's until it plays again; its effect goes on before, so that no
        // block of it is mixed unshaped.
        Mix_HaltChannel(index);
        vacant->Take(*_chunks.at(clip.File), position, loop);
        vacant->Gain.Restart(gain);
        Mix_RegisterEffect(index, &ChunkSlot::Shape, nullptr, &*vacant);
        Mix_PlayChannel(index, &vacant->Chunk, MixerLoops(loop));
        return std::make_unique<FadingChannel<ChunkSlot>>(*vacant);
    }

    std::unique_ptr<AudioChannel> StartStream(const SoundClip& clip, double position, bool loop, float gain) {
        std::unique_ptr<MixerStream> stream;
        try {
            stream = std::make_unique<MixerStream>(clip.File, position, loop, SampleRate, RampFrames);
        } catch (const std::runtime_error& error) {
            EngineLog::Error(error.what());
            return nullptr;
        }
        stream->Gain.Restart(gain);
        auto channel = std::make_unique<FadingChannel<MixerStream>>(*stream);
        const std::scoped_lock lock(_streamsInUse);
        _streams.push_back(std::move(stream));
        return channel;
    }

    /// Halting a channel also takes its effect off, so it is only done once the effect has silenced it.
    void GiveBackSilentChunks() {
        for (std::size_t index = 0; index < _slots.size(); ++index) {
            ChunkSlot& slot = _slots[index];
            const auto channel = static_cast<int>(index);
            if (slot.Released && (slot.Gain.IsSilent() || !Mix_Playing(channel))) {
                Mix_HaltChannel(channel);
                slot.Taken = slot.Released = false;
            }
        }
    }

    /// So that closing the device does not click, whatever is playing.
    void FadeAllOut() {
        for (ChunkSlot& slot : _slots)
            slot.Gain.SendTo(0);
        {
            const std::scoped_lock lock(_streamsInUse);
            for (const auto& stream : _streams)
                stream->Gain.SendTo(0);
        }
        for (const auto giveUp = std::chrono::steady_clock::now() + FadingOutTime;
             !IsSilent() && std::chrono::steady_clock::now() < giveUp;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    bool IsSilent() {
        for (std::size_t index = 0; index < _slots.size(); ++index)
            if (_slots[index].Taken && Mix_Playing(static_cast<int>(index)) && !_slots[index].Gain.IsSilent())
                return false;
        const std::scoped_lock lock(_streamsInUse);
        return std::ranges::all_of(_streams,
                                   [](const auto& stream) { return stream->Gain.IsSilent() || stream->HasEnded(); });
    }

    /// Runs on the audio thread, into the silence that the channels are then mixed onto.
    static void MixStreams(void* output, Uint8* sound, int bytes) {
        const std::span mix(reinterpret_cast<Sint16*>(sound), static_cast<std::size_t>(bytes) / sizeof(Sint16));
        auto& self = *static_cast<MixerOutput*>(output);
        const std::scoped_lock lock(self._streamsInUse);
        for (const auto& stream : self._streams)
            stream->AddInto(mix);
    }

    std::map<std::filesystem::path, ChunkPtr> _chunks;
    std::array<ChunkSlot, ChannelCount> _slots;
    std::mutex _streamsInUse;
    std::vector<std::unique_ptr<MixerStream>> _streams;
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
