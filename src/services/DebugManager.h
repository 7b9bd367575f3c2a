#pragma once

#include "data/Enums.h"

#include <string_view>

namespace cinderline {

class Component;

/// The game's log, by category.
class DebugManager {
public:
    DebugManager() = delete;

    /// Switches the categories on as the saved debug bits say, and ties them to the scene's `DebugOptions`.
    /// Until then every line is dropped.
    static void Initialize(const Component& game);
    /// Switches every category off again.
    static void Clear();

    /// Safe on any thread.
    static void LogMessage(Log owner, std::string_view msg);
};

/// How log lines spell a flag.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace cinderline
