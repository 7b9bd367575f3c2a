/*
 * Names the fields of a particle recipe and its bursts, then fails on values that the simulation
 * in ParticleSystem could not run with.
 */
#include "engine/render/ParticleRecipe.h"

#include "engine/content/Fields.h"

namespace cinderline {

void Read(const Value& value, ParticleRange& range) {
    Vec2 ends;
    Read(value, ends);
    range = {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields& fields) {
    fields("At", At);
    fields.Required("Count", Count);
}

void ParticleRecipe::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("Rate", Rate);
    fields("Bursts", Bursts);
    fields("Loop", Loop);
    fields("Duration", Duration);
    fields("Delay", Delay);
    fields("AutoPlay", AutoPlay);
    fields("Prewarm", Prewarm);
    fields("Max", Max);
    fields("Box", Box);
    fields("Radius", Radius);
    fields("Mask", Mask);
    fields("Space", Space);
    fields("Lifetime", Lifetime);
    fields("Speed", Speed);
    fields("Direction", Direction);
    fields("Spread", Spread);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("Wind", Wind);
    fields("Size", Size);
    fields("SizeOverLife", SizeOverLife);
    fields("ColorOverLife", ColorOverLife);
    fields("Rotation", Rotation);
    fields("Spin", Spin);
    fields("Stretch", Stretch);

    // A looping emitter takes the Duration off its time until less than one is left, which would
    // never end with 0.
    if (Duration <= 0)
        fields.Fail("Duration", "must be above 0");
    if (Max <= 0)
        fields.Fail("Max", "must be above 0");
    // Both ends count, as a lifetime is picked between them and a particle's age is divided by it.
    if (Lifetime.Min <= 0 || Lifetime.Max <= 0)
        fields.Fail("Lifetime", "must be above 0");
    // A burst past the end would fire only when a step happened to overshoot the Duration far
    // enough.
    for (const ParticleBurst& burst : Bursts)
        if (burst.At < 0 || burst.At >= Duration)
            fields.Fail("Bursts", "each \"At\" must be from 0 to below the Duration");
}

} // namespace cinderline
