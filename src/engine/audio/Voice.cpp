#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace cinderline {
namespace {

/// The device runs a little behind the clock, so a finished voice keeps its channel this much longer.
constexpr double DeviceLag = 0.2;
constexpr float DuckingTime = 0.25f;

/// Moves a gain at the pace that takes it from 0 to 1 in `fullTime`.
float Approach(float gain, float target, double seconds, float fullTime) {
    const float step = fullTime > 0 ? static_cast<float>(seconds) / fullTime : 1;
    return std::clamp(target, gain - step, gain + step);
}

} // namespace

Voice::Voice(std::shared_ptr<SoundEvent> event, double position)
    : _event(event), _clip(event->Clips[event->NextClip++ % event->Clips.size()]),
      _position(event->Loop ? std::fmod(position, _clip.Length) : position), _fade(event->FadeIn > 0 ? 0 : 1) {}

bool Voice::IsPlaying() const {
    return !_stopped && _position < _clip.Length;
}

bool Voice::IsHeld() const {
    return _paused || (_event->Bus->Paused && !_event->IgnoresPause);
}

bool Voice::IsOver() const {
    return (_stopped && (_fade == 0 || IsHeld())) || _position >= _clip.Length + DeviceLag;
}

void Voice::Advance(double seconds, float ducked) {
    if (IsHeld())
        return;
    _position = _event->Loop ? std::fmod(_position + seconds, _clip.Length) : _position + seconds;
    _fade = _stopped ? Approach(_fade, 0, seconds, _event->FadeOut) : Approach(_fade, 1, seconds, _event->FadeIn);
    _ducked = Approach(_ducked, ducked, seconds, DuckingTime);
}

void Voice::Sound(AudioOutput& output) {
    const float gain = _event->Volume * _fade * _ducked;
    if (!_channel && IsPlaying())
        _channel = output.Start(_clip, _position, _event->Loop, gain);
    else if (_channel && *_channel)
        (*_channel)->SetGain(gain);
}

} // namespace cinderline
