#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>

namespace cinderline {

/// A gain that glides sample by sample to where it is sent, so that no start, stop or change of level clicks.
/// It is sent from the main thread and applied on the audio thread, starting from silence.
class GainRamp {
public:
    /// `frames` is how many sample frames a glide over the whole range from silence to full takes.
    explicit GainRamp(int frames) : _step(1.0f / static_cast<float>(frames)) {}

    void SendTo(float gain) { _target.store(gain, std::memory_order_relaxed); }
    /// Starts over from silence towards `gain`. Only while the audio thread does not use it.
    void Restart(float gain) {
        _gain = 0;
        _silent.store(false, std::memory_order_relaxed);
        SendTo(gain);
    }
    /// Whether it has come to rest at silence.
    bool IsSilent() const { return _silent.load(std::memory_order_acquire); }

    /// Scales interleaved stereo samples where they are.
    void Scale(std::span<std::int16_t> samples) {
        Glide(samples.size() / 2, [&](std::size_t at, float gain) {
            samples[at] = Saturate(samples[at] * gain);
            samples[at + 1] = Saturate(samples[at + 1] * gain);
        });
    }

    /// Adds the scaled interleaved stereo `source` into `mix`, which is as long.
    void AddInto(std::span<const std::int16_t> source, std::span<std::int16_t> mix) {
        Glide(source.size() / 2, [&](std::size_t at, float gain) {
            mix[at] = Saturate(mix[at] + source[at] * gain);
            mix[at + 1] = Saturate(mix[at + 1] + source[at + 1] * gain);
        });
    }

private:
    static std::int16_t Saturate(float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
    }

    /// Calls `write` with each frame's first sample and its gain.
    template <typename Write>
    void Glide(std::size_t frames, Write write) {
        const float target = _target.load(std::memory_order_relaxed);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            _gain = std::clamp(target, _gain - _step, _gain + _step);
            write(2 * frame, _gain);
        }
        _silent.store(_gain == 0 && target == 0, std::memory_order_release);
    }

    const float _step;
    std::atomic<float> _target{0};
    /// The audio thread's alone.
    float _gain = 0;
    std::atomic<bool> _silent{false};
};

} // namespace cinderline
