#pragma once

#include "engine/audio/SoundCatalog.h"
#include "engine/audio/Voice.h"

#include <deque>
#include <span>

namespace cinderline {

class Scene;

/// Loads banks and plays their events in real time, whatever the game's time scale. Main thread only.
class Audio {
public:
    /// Throws a `ContentError` for a bad bank file.
    Audio(const ContentLibrary& content, std::unique_ptr<AudioOutput> output);

    SoundCatalog& Catalog() { return _catalog; }

    /// Has the bank's sounds loaded over the next frames. An unknown bank or a broken sound is logged as an error.
    void LoadBank(std::string_view name);
    bool IsLoading() const { return !_unloaded.empty(); }
    /// Whether banks were asked for and every one of them has been loaded in full.
    bool HasBanksLoaded() const { return _banksRequested && !IsLoading() && !_loadFailed; }

    /// Starts `position` seconds in. Empty when the event's bank is not loaded.
    Handle<Voice> Play(const std::shared_ptr<SoundEvent>& event, double position = 0);
    /// Streams the sound of a file outside the banks, such as a movie. Throws when it has none.
    Handle<Voice> PlayFile(const std::filesystem::path& file, AudioBus& bus);
    /// Cuts off every voice on the bus, without a fade.
    void StopAll(const AudioBus& bus);
    /// Holds every voice at once, for while the game is in the background and runs no frames.
    void SetSuspended(bool suspended);

    /// Moves the voices on, and lets the output hear what has changed in them and in the buses.
    void Update();
    /// Has the provided `Audio` updated at the end of each of the scene's frames. Asking twice does no harm.
    static void UpdateWith(Scene& scene);

private:
    void LoadSome();
    void Advance();
    void Mix();
    /// The playing voices that duck the others on their bus.
    std::vector<const Voice*> Duckers() const;
    static float DuckedGain(const Voice& voice, std::span<const Voice* const> duckers);
    std::vector<bool> Audible() const;

    SoundCatalog _catalog;
    std::unique_ptr<AudioOutput> _output;
    /// Oldest first.
    std::vector<std::unique_ptr<Voice>> _voices;
    std::deque<SoundClip*> _unloaded;
    double _advancedTo = 0;
    bool _banksRequested = false;
    bool _loadFailed = false;
    bool _suspended = false;
};

} // namespace cinderline
