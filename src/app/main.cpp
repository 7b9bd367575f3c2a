#include "app/App.h"
#include "app/WindowLoop.h"
#include "engine/render/Window.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv) {
    using namespace cinderline;

    Options options;
    bool fullscreen = false;
    CLI::App commandLine{"Cinderline: fit out an armoured train and fight it through to the end of the line."};
    options.AddTo(commandLine);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", "Cinderline " CINDERLINE_VERSION);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        SystemClock clock;
        std::random_device entropy;
        Window window("Cinderline", fullscreen);
        App app(options, {.Time = clock,
                          .Seed = std::uint64_t{entropy()} << 32 | entropy(),
                          .Sound = OpenSoundDevice(),
                          .UseDesktopNotifications = true});
        RunInWindow(app, window);
    } catch (const std::exception& error) {
        std::cerr << "Cinderline cannot run: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
