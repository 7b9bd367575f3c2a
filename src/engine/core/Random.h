#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace cinderline {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 to below 1.
    float Unit();
    float Range(float from, float to) { return from + (to - from) * Unit(); }
    /// A whole number from 0 to below `count`.
    int Below(int count);

private:
    std::uint64_t _state;
};

/// Makes version 4 GUIDs. It has a generator of its own, so that an id never changes how a battle goes.
class GuidSource {
public:
    explicit GuidSource(std::uint64_t seed) : _random(seed) {}
    std::string Next();

private:
    std::mutex _mutex;
    Random _random;
};

/// A new GUID from the provided source, as 36 lower-case characters. Safe on any thread.
std::string NewGuid();

} // namespace cinderline
