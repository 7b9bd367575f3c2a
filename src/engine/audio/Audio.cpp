/*
 * Keeps the list of playing voices, loads the clips of requested banks a few at a time, and
 * decides which voices are heard. Each update loads some clips, moves the voices on by the real
 * time that has passed and then gives the output's channels to the audible ones. Voices are kept
 * in the order they were started, which Audible relies on to prefer the newest. Suspending stops
 * the voices' time without removing them.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <span>
#include <unordered_map>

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
    // The queue points at the clips inside the bank's events, so the length that LoadSome fills in
    // is the one that Play checks.
    for (const auto& event : *bank)
        for (SoundClip& clip : event->Clips)
            _unloaded.push_back(&clip);
}

Handle<Voice> Audio::Play(const std::shared_ptr<SoundEvent>& event, double position) {
    // LoadSome sets a length only once the clip is loaded, so an event with a clip that has none
    // yet is not started, and the caller gets a null handle.
    if (!std::ranges::all_of(event->Clips, [](const SoundClip& clip) { return clip.Length > 0; }))
        return nullptr;
    // Brings the older voices up to date first, so that the new one is not moved on by time from
    // before it started.
    Advance();
    return _voices.emplace_back(std::make_unique<Voice>(event, position)).get();
}

Handle<Voice> Audio::PlayFile(const std::filesystem::path& file, AudioBus& bus) {
    const SoundClip clip{.File = file, .Stream = true, .Length = MeasureSound(file)};
    // Every call makes an event of its own, so two plays of the same file do not count towards
    // each other's MaxVoices.
    return Play(std::make_shared<SoundEvent>(SoundEvent{.Bus = &bus, .Clips = {clip}, .IgnoresPause = true}));
}

void Audio::StopAll(const AudioBus& bus) {
    std::erase_if(_voices, [&](const auto& voice) { return voice->Source().Bus == &bus; });
}

void Audio::SetSuspended(bool suspended) {
    // Comes before the change of the flag: time up to a suspension still counts for the voices,
    // and time spent suspended does not count on resuming.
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
        // Taken off the queue before the attempt, so a clip that fails is logged once and does not
        // hold up the rest.
        _unloaded.pop_front();
        try {
            const double length = MeasureSound(clip.File);
            _output->Load(clip);
            // Set last, so that a clip whose loading throws does not come to look playable.
            clip.Length = length;
        } catch (const std::runtime_error& error) {
            _loadFailed = true;
            EngineLog::Error(error.what());
        }
    }
}

void Audio::Advance() {
    const double now = RealTime();
    // The clock is moved on even while suspended, which is how that time gets dropped.
    const double seconds = now - std::exchange(_advancedTo, now);
    if (!_suspended) {
        const std::vector<const Voice*> duckers = Duckers();
        for (const auto& voice : _voices)
            voice->Advance(seconds, DuckedGain(*voice, duckers));
    }
    // Voices are removed only after the loop, as the list of duckers points at them.
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver(); });
}

/// Channels are given up before any is asked for, so that one given up can go to the voice that takes its place.
void Audio::Mix() {
    _output->Update();
    const std::vector<bool> audible = Audible();
    for (std::size_t index = 0; index < _voices.size(); ++index)
        if (!audible[index])
            _voices[index]->Silence();
    for (std::size_t index = 0; index < _voices.size(); ++index)
        if (audible[index])
            _voices[index]->Sound(*_output);
}

/// Few voices duck their bus, so the many that do not are passed over once here rather than for every voice.
std::vector<const Voice*> Audio::Duckers() const {
    std::vector<const Voice*> duckers;
    for (const auto& voice : _voices)
        if (voice->Source().Ducking > 0 && voice->IsPlaying())
            duckers.push_back(voice.get());
    return duckers;
}

// The strongest ducking on the bus counts, not the sum: 0.3 and 0.5 together leave a gain of 0.5.
// Voices of the same event do not duck each other.
float Audio::DuckedGain(const Voice& voice, std::span<const Voice* const> duckers) {
    float gain = 1;
    for (const Voice* other : duckers)
        if (other->Source().Bus == voice.Source().Bus && &other->Source() != &voice.Source())
            gain = std::min(gain, 1 - other->Source().Ducking);
    return gain;
}

/// A voice is heard unless held or muted, and unless its event's newer voices already fill its `MaxVoices`. Walks from
/// the newest voice back, counting as it goes.
std::vector<bool> Audio::Audible() const {
    std::vector<bool> audible(_voices.size());
    std::unordered_map<const SoundEvent*, int> newerPlaying;
    for (std::size_t index = _voices.size(); index-- > 0;) {
        const Voice& voice = *_voices[index];
        int& newer = newerPlaying[&voice.Source()];
        // With a MaxVoices of 2 and three voices playing, the newest finds 0 newer ones, the next
        // finds 1, and the oldest finds 2 and falls silent.
        audible[index] =
            !_suspended && !voice.IsHeld() && !voice.Source().Bus->Muted && newer < voice.Source().MaxVoices;
        // Counts a playing voice whether or not it is audible, so one on a muted bus still fills a
        // place.
        newer += voice.IsPlaying() ? 1 : 0;
    }
    return audible;
}

} // namespace cinderline
