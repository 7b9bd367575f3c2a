#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Ramp.h"
#include "engine/render/Sprite.h"

namespace cinderline {

class Fields;

/// Each particle draws its own value from between the two.
struct ParticleRange {
    float Min = 0;
    float Max = 0;
};

struct ParticleBurst {
    float At = 0;
    int Count = 1;

    void Describe(Fields& fields);
};

/// World particles stay behind when their node moves on; local ones go with it.
enum class ParticleSpace { World, Local };
CINDERLINE_ENUM_NAMES(ParticleSpace, World, Local)

/// The authored part of a particle system. Angles are in degrees, counter-clockwise from the right.
struct ParticleRecipe {
    cinderline::Sprite Sprite;

    /// Particles a second.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    bool Loop = true;
    float Duration = 1;
    float Delay = 0;
    bool AutoPlay = true;
    /// Starts as if it had been running for a particle's lifetime.
    bool Prewarm = false;
    int Max = 128;

    /// Particles are born anywhere in a box of this size, plus a disc of this radius.
    Vec2 Box{};
    float Radius = 0;
    /// Stretched over the box; particles are born only where it is solid.
    cinderline::Sprite Mask;
    ParticleSpace Space = ParticleSpace::World;

    ParticleRange Lifetime{1, 1};
    ParticleRange Speed;
    float Direction = 90;
    /// The width of the whole fan about the direction.
    float Spread = 0;
    float Gravity = 0;
    float Drag = 0;
    Vec2 Wind{};

    /// Width in units.
    ParticleRange Size{32, 32};
    Curve SizeOverLife{{{0, 1}}};
    Gradient ColorOverLife;
    ParticleRange Rotation;
    ParticleRange Spin;
    /// Above 0, a particle points along its velocity and is longer by the way it covers in so many seconds.
    float Stretch = 0;

    void Describe(Fields& fields);
};

/// One number, or [min, max].
void Read(const Value& value, ParticleRange& range);

} // namespace cinderline
