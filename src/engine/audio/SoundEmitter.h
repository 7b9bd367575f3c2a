#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cinderline {

class Voice;
struct SoundEvent;

/// Plays one event, and falls silent when its node is deactivated.
class SoundEmitter final : public Component {
public:
    const std::string& EventPath() const;

    /// Starts that many milliseconds in. A loop starts over; a one-shot overlaps what is left of its last playing.
    void Play(int position = 0);
    void Stop();
    void SetPaused(bool paused);
    /// True while paused too.
    bool IsPlaying() const;
    /// Milliseconds into the event; 0 when it is not playing.
    int Position() const;

    void Describe(Fields& fields) override;
    void Create() override;
    void Deactivated() override { Stop(); }
    void Destroyed() override { Stop(); }

private:
    const Voice* NewestPlaying() const;

    std::shared_ptr<SoundEvent> _event;
    std::vector<Handle<Voice>> _voices;
};

} // namespace cinderline
