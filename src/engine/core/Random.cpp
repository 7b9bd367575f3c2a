/*
 * Draws repeatable numbers from a seed and builds GUIDs from them. Each draw advances the state by
 * one step, so results depend on the order of calls.
 */
#include "engine/core/Random.h"

#include "engine/core/Provided.h"

#include <fmt/format.h>

namespace cinderline {

std::uint64_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Unit() {
    constexpr int FloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds
    // up to 1.
    return static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
}

int Random::Below(int count) {
    if (count <= 0)
        throw std::out_of_range("nothing to draw from");
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

std::string GuidSource::Next() {
    // One lock covers both draws, so threads cannot interleave their halves.
    const std::scoped_lock lock(_mutex);
    const std::uint64_t high = _random.Next();
    const std::uint64_t low = _random.Next();
    // The fourth group keeps 14 random bits under the variant bits: 0xffff becomes bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | ((low >> 48) & 0x3fff), low & 0xffff'ffff'ffff);
}

std::string NewGuid() {
    return Provided<GuidSource>().Next();
}

} // namespace cinderline
