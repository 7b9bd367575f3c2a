#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundEvent.h"
#include "engine/core/Handle.h"

#include <optional>

namespace cinderline {

/// One playing of an event. It keeps its own time, so it runs and ends alike whether or not anything is heard.
class Voice final : public Tracked {
public:
    /// Takes the event's next variation from `position` seconds in.
    Voice(std::shared_ptr<SoundEvent> event, double position);

    const SoundEvent& Source() const { return *_event; }
    const SoundClip& Clip() const { return _clip; }
    /// True while paused too; false from the moment it is stopped, though it may still be fading out.
    bool IsPlaying() const;
    /// Seconds into its clip.
    double Position() const { return _position; }

    void SetPaused(bool paused) { _paused = paused; }
    /// Lets it fade out.
    void Stop() { _stopped = true; }

private:
    friend class Audio;

    bool IsHeld() const;
    bool IsOver() const;
    /// `ducked` is the gain that the other voices on its bus leave it.
    void Advance(double seconds, float ducked);
    void Sound(AudioOutput& output);
    void Silence() { _channel.reset(); }

    std::shared_ptr<const SoundEvent> _event;
    const SoundClip& _clip;
    double _position;
    float _fade;
    float _ducked = 1;
    bool _paused = false;
    bool _stopped = false;
    /// Empty while it is unheard. Holds null when the output had nothing to give, which is not asked again.
    std::optional<std::unique_ptr<AudioChannel>> _channel;
};

} // namespace cinderline
