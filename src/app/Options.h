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
    std::filesystem::path ContentDir = InstalledOr("content", CINDERLINE_CONTENT_DIR);
    /// The atlases that the build rasterised from the content's art.
    std::filesystem::path ArtDir = InstalledOr("art", CINDERLINE_ART_DIR);
    std::string SceneName = "main";

    /// Adds the options that every program around the game takes.
    void AddTo(CLI::App& commandLine);

    static std::filesystem::path DefaultDataDir();
    /// The folder beside an installed program (in ../share/cinderline), or else where the build left it.
    static std::filesystem::path InstalledOr(const std::string& folder, const std::filesystem::path& built);
};

} // namespace cinderline
