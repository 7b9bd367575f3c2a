#include "engine/audio/Audio.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <span>

namespace cinderline {
namespace {

/// Few enough that the loading screen keeps moving.
constexpr int ClipsPerFrame = 8;

struct AudioUpdates final : SceneSystem {
    void EndFrame() override { Provided<Audio>().Update(); }
};

} // namespace

Audio::Audio(const ContentLibrary& content, std::unique_ptr<AudioOutput> output)
    : _catalog(content), _output(std::move(output)) {}

void Audio::LoadBank(std::string_view name) {
    _banksRequested = true;
    const SoundCatalog::Bank* bank = _catalog.FindBank(name);
    if (!bank) {
        _loadFailed = true;
        EngineLog::Error("there is no sound bank content/audio/banks/" + std::string(name) + ".json");
        return;
    }
    for (const auto& event : *bank)
        for (SoundClip& clip : event->Clips)
            _unloaded.push_back(&clip);
}

Handle<Voice> Audio::Play(const std::shared_ptr<SoundEvent>& event, double position) {
    if (!std::ranges::all_of(event->Clips, [](const SoundClip& clip) { return clip.Length > 0; }))
        return nullptr;
    Advance();
    return _voices.emplace_back(std::make_unique<Voice>(event, position)).get();
}

Handle<Voice> Audio::PlayFile(const std::filesystem::path& file, AudioBus& bus) {
    const SoundClip clip{.File = file, .Stream = true, .Length = MeasureSound(file)};
    return Play(std::make_shared<SoundEvent>(SoundEvent{.Bus = &bus, .Clips = {clip}, .IgnoresPause = true}));
}

void Audio::StopAll(const AudioBus& bus) {
    std::erase_if(_voices, [&](const auto& voice) { return voice->Source().Bus == &bus; });
}

void Audio::SetSuspended(bool suspended) {
    Advance();
    _suspended = suspended;
    Mix();
}

void Audio::Update() {
    LoadSome();
    Advance();
    Mix();
}

void Audio::UpdateWith(Scene& scene) {
    scene.System<AudioUpdates>();
}

void Audio::LoadSome() {
    for (int count = 0; count < ClipsPerFrame && IsLoading(); ++count) {
        SoundClip& clip = *_unloaded.front();
        _unloaded.pop_front();
        try {
            const double length = MeasureSound(clip.File);
            _output->Load(clip);
            clip.Length = length;
        } catch (const std::runtime_error& error) {
            _loadFailed = true;
            EngineLog::Error(error.what());
        }
    }
}

void Audio::Advance() {
    const double now = RealTime();
    const double seconds = now - std::exchange(_advancedTo, now);
    if (!_suspended)
        for (const auto& voice : _voices)
            voice->Advance(seconds, DuckedGain(*voice));
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver(); });
}

/// Channels are given up before any is asked for, as the output has only one for streams.
void Audio::Mix() {
    for (std::size_t index = 0; index < _voices.size(); ++index)
        if (!IsAudible(index))
            _voices[index]->Silence();
    for (std::size_t index = 0; index < _voices.size(); ++index)
        if (IsAudible(index))
            _voices[index]->Sound(*_output);
}

float Audio::DuckedGain(const Voice& voice) const {
    float gain = 1;
    for (const auto& other : _voices)
        if (other->IsPlaying() && other->Source().Bus == voice.Source().Bus && &other->Source() != &voice.Source())
            gain = std::min(gain, 1 - other->Source().Ducking);
    return gain;
}

bool Audio::IsAudible(std::size_t index) const {
    const Voice& voice = *_voices[index];
    if (_suspended || voice.IsHeld() || voice.Source().Bus->Muted)
        return false;
    int newer = 0;
    for (const auto& other : std::span(_voices).subspan(index + 1)) {
        if (voice.Clip().Stream && other->Clip().Stream)
            return false;
        if (&other->Source() == &voice.Source() && other->IsPlaying())
            ++newer;
    }
    return newer < voice.Source().MaxVoices;
}

} // namespace cinderline
