/*
 * Steps a particle system through its masks while a coroutine runs; Update starts one on the space
 * key unless the last is still going.
 */
#include "world/effects/dust.h"

#include "engine/content/ComponentType.h"
#include "engine/core/EngineLog.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ParticleSystem.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(dust);

void dust::Describe(Fields& fields) {
    fields.Required("Masks", _masks);
    fields("PlayTime", _playTime);
    fields.Required("ParticleSystem", _particleSystem);
}

void dust::Update() {
    if (!_run.IsRunning() && GetScene().System<Keyboard>().IsHeld("Space"))
        _run = StartRoutine(Run());
}

Routine dust::Run() {
    // Each mask gets an equal share: 4 masks over 1 second make a step of 0.25, so a time of 0.6
    // picks index 2.
    const float step = _playTime / static_cast<float>(_masks.size());
    _particleSystem->Play();
    for (float time = 0; time < _playTime;) {
        time += DeltaTime();
        const auto index = static_cast<std::size_t>(time / step);
        EngineLog::Info(fmt::format("{} {} {}", time, step, index));
        // Time advances before the index is taken, so the last pass can land past the end.
        if (index < _masks.size())
            _particleSystem->SetMask(_masks[index]);
        co_await EndOfFrame{};
    }
    _particleSystem->Stop();
}

} // namespace cinderline
