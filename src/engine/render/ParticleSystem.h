#pragma once

#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleRecipe.h"
#include "engine/render/Scatter.h"

namespace cinderline {

/// Emits, moves and draws particles. Plays from the start whenever it is activated, and is emptied when deactivated.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        /// In the world or in the node's space, as the recipe says.
        Vec2 Position;
        Vec2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
    };

    ParticleRecipe Recipe;
    /// A factor on the rate and the bursts.
    float Emission = 1;
    /// Raised when it has ceased to emit and its last particle has died.
    Event<> Stopped;

    void Describe(Fields& fields) override;
    void Create() override;
    void Activated() override;
    void Deactivated() override;
    void Animate() override;
    void Draw(Painter& painter, const DrawContext& context) override;

    /// Emits from the start of its cycle, unless it is emitting already.
    void Play();
    /// Ceases to emit; the particles live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Adds particles at once, playing or not.
    void Emit(int count);
    void SetMask(cinderline::Sprite mask) { Recipe.Mask = mask; }

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _playing; }
    std::span<const Particle> Particles() const { return _particles; }

private:
    void Advance(float seconds);
    void RunEmitter(float seconds);
    void EmitBursts(float from, float to);
    /// `age` and `drift` say how long ago in this frame it was born, and where the node then was from here.
    void Spawn(const Affine& toSpace, float age, Vec2 drift);
    Vec2 BirthPlace();
    Affine LocalToParticleSpace() const;

    std::vector<Particle> _particles;
    Scatter _scatter;
    bool _emitting = false;
    bool _playing = false;
    /// Within the cycle; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate has not yet paid out.
    float _owed = 0;
    /// Where the emitter was a frame ago; none just after a start, when its node may still be put in place.
    std::optional<Vec2> _lastOrigin;
};

} // namespace cinderline
