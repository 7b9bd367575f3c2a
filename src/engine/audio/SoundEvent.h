#pragma once

#include "engine/audio/SoundClip.h"

#include <string>
#include <vector>

namespace cinderline {

class Fields;

/// A group of events that is muted, paused and stopped as one.
struct AudioBus {
    bool Muted = false;
    bool Paused = false;
};

/// Something that the game can ask to hear, and how it is to be played.
struct SoundEvent {
    std::string Path;
    AudioBus* Bus = nullptr;
    /// Its variations, which take turns.
    std::vector<SoundClip> Clips;
    std::size_t NextClip = 0;

    float Volume = 1;
    bool Loop = false;
    /// How many of its voices are heard at once. The newest are; the others run on unheard until there is room.
    int MaxVoices = 2;
    float FadeIn = 0;
    float FadeOut = 0.1f;
    /// The share of their volume that the other events on its bus lose while it plays.
    float Ducking = 0;
    /// Plays on while its bus is paused, as the sounds of a pause menu must.
    bool IgnoresPause = false;

    /// Everything but the path, the bus and the clips, which its bank gives it.
    void Describe(Fields& fields);
};

} // namespace cinderline
