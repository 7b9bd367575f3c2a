#pragma once

#include <cstdint>

namespace cinderline {

class Scene;

/// Chance for looks alone. It is apart from the game's generator, so that retouching an effect never changes a battle.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed = 0) : _state(seed) {}
    /// A different one at each call, and the same ones in every run.
    static Scatter NextOf(Scene& scene);

    std::uint32_t Next() {
        std::uint32_t bits = _state += 0x9e3779b9U;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaadU;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97U;
        return bits ^ (bits >> 15);
    }

    float Between(float from, float to) { return from + (to - from) * float(Next() >> 8) / float(1 << 24); }
    /// Within `reach` either side of zero.
    float Within(float reach) { return Between(-reach, reach); }

private:
    std::uint32_t _state;
};

} // namespace cinderline
