#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace cinderline {

/// What a run of the game is told from outside.
struct Options {
    std::filesystem::path DataDir = DefaultDataDir();
    std::filesystem::path ContentDir = CINDERLINE_CONTENT_DIR;
    std::string SceneName = "main";

    /// Adds the options that every program around the game takes.
    void AddTo(CLI::App& commandLine);

    static std::filesystem::path DefaultDataDir();
};

} // namespace cinderline
