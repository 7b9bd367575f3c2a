/*
 * Works out the folders a run uses and lets the command line replace some of them. The defaults
 * are already in the fields when AddTo binds them, so an option that is not given leaves its
 * default. ArtDir gets no option here.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <system_error>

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
    // A relative value is passed over: "data" falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "cinderline";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/cinderline";
}

std::filesystem::path Options::InstalledOr(const std::string& folder, const std::filesystem::path& built) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return built;
    // With "content", /opt/game/bin/cinderline gives /opt/game/share/cinderline/content.
    auto installed = program.parent_path().parent_path() / "share/cinderline" / folder;
    // With an error code to fill, a failed lookup counts as false instead of throwing.
    return std::filesystem::is_directory(installed, error) ? installed : built;
}

} // namespace cinderline
