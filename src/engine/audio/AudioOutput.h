#pragma once

#include "engine/audio/SoundClip.h"

#include <memory>

namespace cinderline {

/// One clip on its way to the speakers. Destroying it silences the clip within a few milliseconds.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    virtual void SetGain(float gain) = 0;
};

/// Where sound goes. It only makes noise: what is playing, and how far it has got, is `Audio`'s business.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Makes the clip ready to start without delay. Throws when it cannot be decoded.
    virtual void Load(const SoundClip& clip) = 0;

    /// Starts a loaded clip `position` seconds in. Null when it cannot be heard, as when every channel is taken.
    virtual std::unique_ptr<AudioChannel> Start(const SoundClip& clip, double position, bool loop, float gain) = 0;

    /// Once a frame: gives back what has died away since.
    virtual void Update() {}
};

/// For tests, and for machines without a sound device.
std::unique_ptr<AudioOutput> SilentOutput();

/// The default sound device; when there is none, logs a warning and gives the silent output.
std::unique_ptr<AudioOutput> OpenSoundDevice();

} // namespace cinderline
