/*
 * Turns a component's calls into voices of one event, converting between its milliseconds and the
 * voices' seconds. Audio does the playing; the emitter keeps only handles, which can turn empty,
 * so each is tested before use. Describe must have set the event before Play or EventPath.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/Audio.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"

#include <cmath>

namespace cinderline {
namespace {

constexpr double MillisecondsPerSecond = 1000;

} // namespace

CINDERLINE_COMPONENT(SoundEmitter);

const std::string& SoundEmitter::EventPath() const {
    return _event->Path;
}

void SoundEmitter::Play(int position) {
    if (_event->Loop)
        Stop();
    // Drops the handles of voices that are gone, so that repeated one-shots do not pile up.
    std::erase_if(_voices, [](const auto& voice) { return !voice; });
    _voices.push_back(Provided<Audio>().Play(_event, position / MillisecondsPerSecond));
}

void SoundEmitter::Stop() {
    // The list is emptied first, so voices still fading out no longer count for SetPaused or
    // Position.
    for (const Handle<Voice>& voice : std::exchange(_voices, {}))
        if (voice)
            voice->Stop();
}

void SoundEmitter::SetPaused(bool paused) {
    for (const Handle<Voice>& voice : _voices)
        if (voice)
            voice->SetPaused(paused);
}

bool SoundEmitter::IsPlaying() const {
    return NewestPlaying() != nullptr;
}

int SoundEmitter::Position() const {
    const Voice* voice = NewestPlaying();
    return voice ? static_cast<int>(std::lround(voice->Position() * MillisecondsPerSecond)) : 0;
}

void SoundEmitter::Describe(Fields& fields) {
    const auto path = fields.Take("Event");
    if (!path)
        fields.Fail("Event", "is missing");
    _event = Provided<Audio>().Catalog().GetEvent(*path);
}

void SoundEmitter::Create() {
    Audio::UpdateWith(GetScene());
}

const Voice* SoundEmitter::NewestPlaying() const {
    // Voices are added at the back, so searching from there finds the latest start first.
    const auto newest =
        std::find_if(_voices.rbegin(), _voices.rend(), [](const auto& voice) { return voice && voice->IsPlaying(); });
    return newest == _voices.rend() ? nullptr : newest->Get();
}

} // namespace cinderline
