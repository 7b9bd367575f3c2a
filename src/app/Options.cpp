#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace cinderline {

void Options::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", DataDir, "Where the saved game, settings and logs are kept")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--content-dir", ContentDir, "Where records, scenes and sounds are read from")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    commandLine
        .add_option("--scene", SceneName,
                    "The scene to open; \"tester\" tries a weapon and an ability, \"workbench\" the developer widgets")
        ->type_name("NAME");
}

std::filesystem::path Options::DefaultDataDir() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "cinderline";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/cinderline";
}

} // namespace cinderline
