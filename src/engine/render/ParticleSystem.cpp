/*
 * Simulates particles from a recipe and draws each as a sprite. Every step moves the living, drops
 * the expired and then, while emitting, spawns the births and bursts that fell due. _emitting
 * tells whether the emitter still runs, _playing whether Animate has work at all; Stopped follows
 * once both the emitter and the last particle are done. Spawning and drawing must agree on the
 * space that positions are in.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"
#include "engine/render/SpriteLibrary.h"

namespace cinderline {
namespace {

constexpr float PrewarmStep = 0.05f;
/// An emitter that goes further than this in one frame was put elsewhere, and leaves no trail on the way.
constexpr float LongestStride = 400;

/// What a stretch of time does alike to every particle of a recipe, worked out once for all of them.
struct Motion {
    float Seconds;
    float Fall;
    float Slowing;
    Vec2 Wind;

    Motion(const ParticleRecipe& recipe, float seconds)
        : Seconds(seconds), Fall(recipe.Gravity * seconds), Slowing(1 + recipe.Drag * seconds), Wind(recipe.Wind) {}

    void Move(ParticleSystem::Particle& particle) const {
        const Vec2 before = particle.Velocity;
        particle.Velocity.y -= Fall;
        // Dividing slows a particle without ever turning it round, however long the step: a Drag
        // of 2 over 0.5 seconds halves the velocity.
        particle.Velocity /= Slowing;
        // The mean of the old and new velocity makes the fall exact at any step length when there
        // is no drag. Wind shifts the place but never enters the velocity.
        particle.Position += ((before + particle.Velocity) / 2.f + Wind) * Seconds;
        particle.Rotation += particle.Spin * Seconds;
        particle.Age += Seconds;
    }
};

} // namespace

CINDERLINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    Recipe.Describe(fields);
    fields("Emission", Emission);
}

void ParticleSystem::Create() {
    _scatter = Scatter::NextOf(GetScene());
}

void ParticleSystem::Activated() {
    if (Recipe.AutoPlay)
        Play();
}

void ParticleSystem::Deactivated() {
    Clear();
    _emitting = _playing = false;
}

void ParticleSystem::Play() {
    if (_emitting)
        return;
    _emitting = _playing = true;
    _time = -Recipe.Delay;
    _owed = 0;
    _lastOrigin.reset();
}

void ParticleSystem::Emit(int count) {
    const Affine toSpace = LocalToParticleSpace();
    for (int i = 0; i < std::min(count, Recipe.Max); ++i)
        Spawn(toSpace, 0, {});
}

void ParticleSystem::Animate() {
    if (!_playing || DeltaTime() <= 0)
        return;
    // Play empties _lastOrigin and the first RunEmitter fills it, so the warm-up runs once for
    // each Play.
    if (Recipe.Prewarm && _emitting && !_lastOrigin)
        for (float warmed = 0; warmed < Recipe.Lifetime.Max; warmed += PrewarmStep)
            Advance(PrewarmStep);
    Advance(DeltaTime());
    if (!_emitting && _particles.empty()) {
        _playing = false;
        Stopped();
    }
}

void ParticleSystem::Advance(float seconds) {
    const Motion motion(Recipe, seconds);
    // Moving comes before the births, since Spawn already ages a newborn by its own share of the
    // step.
    for (Particle& particle : _particles)
        motion.Move(particle);
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (_emitting)
        RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    const Affine toSpace = LocalToParticleSpace();
    Vec2 wayBack = _lastOrigin.value_or(toSpace.Origin) - toSpace.Origin;
    if (glm::length(wayBack) > LongestStride)
        wayBack = {};
    _lastOrigin = toSpace.Origin;

    // Births are spread over the frame and along the emitter's way, so a trail is even at any frame rate.
    const float from = _time;
    _time += seconds;
    const float end = Recipe.Loop ? _time : std::min(_time, Recipe.Duration);
    const float rate = Recipe.Rate * Emission;
    // _owed carries the fraction of a birth to the next step. At a rate of 10, a step of 0.25
    // seconds from nothing owed makes 2.5: two births, aged 0.15 and 0.05 seconds, and 0.5 left
    // over. Time before 0 is the delay and earns nothing.
    for (_owed += rate * std::max(end - std::max(from, 0.f), 0.f); _owed >= 1; --_owed) {
        const float age = std::min((_owed - 1) / rate, seconds);
        Spawn(toSpace, age, wayBack * (age / seconds));
    }

    EmitBursts(from, _time);
    // With a Duration of 1, a step from 0.9 to 1.2 has just covered the rest of the old round; the
    // wrap then covers 0 to 0.2 of the new one.
    while (Recipe.Loop && _time >= Recipe.Duration) {
        _time -= Recipe.Duration;
        EmitBursts(0, _time);
    }
    _emitting = _time < Recipe.Duration;
}

void ParticleSystem::EmitBursts(float from, float to) {
    // The window includes its start and not its end, so a burst on the border of two steps fires
    // once.
    for (const ParticleBurst& burst : Recipe.Bursts)
        if (from <= burst.At && burst.At < to)
            Emit(int(std::lround(float(burst.Count) * Emission)));
}

void ParticleSystem::Spawn(const Affine& toSpace, float age, Vec2 drift) {
    if (std::ssize(_particles) >= Recipe.Max)
        return;
    const auto pick = [this](ParticleRange range) { return _scatter.Between(range.Min, range.Max); };
    const Vec2 heading = DirectionOf(Recipe.Direction + _scatter.Within(Recipe.Spread / 2));
    Particle particle{.Position = toSpace.Point(BirthPlace()) + drift,
                      .Velocity = toSpace.Vector(heading * pick(Recipe.Speed)),
                      .Age = 0,
                      .Lifetime = pick(Recipe.Lifetime),
                      .Size = pick(Recipe.Size) * glm::length(toSpace.X),
                      .Rotation = pick(Recipe.Rotation) + AngleOf(toSpace.X),
                      .Spin = pick(Recipe.Spin)};
    // Brings a particle born partway through the step up to the step's end; an age of 0 changes
    // nothing.
    Motion(Recipe, age).Move(particle);
    _particles.reserve(std::size_t(Recipe.Max));
    _particles.push_back(particle);
    _playing = true;
}

Vec2 ParticleSystem::BirthPlace() {
    Vec2 inBox{_scatter.Within(0.5f), _scatter.Within(0.5f)};
    Vec2 box = Recipe.Box;
    if (Recipe.Mask) {
        const std::vector<Vec2>& solid = Provided<SpriteLibrary>().SolidPoints(Recipe.Mask);
        inBox = solid.empty() ? Vec2{0} : solid[_scatter.Next() % solid.size()];
        box = box == Vec2{0} ? Recipe.Mask.Size() : box;
    }
    // The square root spreads births evenly over the disc: a draw of 0.25 lands at half the
    // Radius, within which lies a quarter of the area.
    const float distance = Recipe.Radius * std::sqrt(_scatter.Between(0, 1));
    return inBox * box + DirectionOf(_scatter.Within(180)) * distance;
}

Affine ParticleSystem::LocalToParticleSpace() const {
    return Recipe.Space == ParticleSpace::World ? GetNode().ToWorld() : Affine{};
}

void ParticleSystem::Draw(Painter& painter, const DrawContext& context) {
    const Affine& toView = Recipe.Space == ParticleSpace::World ? context.WorldToView : context.LocalToView;
    const Vec2 shape = Recipe.Sprite ? Recipe.Sprite.Size() / Recipe.Sprite.Size().x : Vec2{1};
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        Vec2 size = shape * particle.Size * Recipe.SizeOverLife.At(life);
        float rotation = particle.Rotation;
        if (Recipe.Stretch > 0) {
            // Wind is added because it moves the particle without being in its Velocity. A speed
            // of 200 with a Stretch of 0.1 adds 20 units of length.
            const Vec2 motion = particle.Velocity + Recipe.Wind;
            size.x += glm::length(motion) * Recipe.Stretch;
            rotation = AngleOf(motion);
        }
        painter.DrawSprite(Recipe.Sprite, Recipe.Sprite.Bounds(size),
                           toView * Affine::From(particle.Position, rotation, Vec2{1}),
                           context.Tint * Recipe.ColorOverLife.At(life), BlendMode());
    }
}

} // namespace cinderline
