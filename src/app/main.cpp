#include "app/App.h"
#include "app/WindowLoop.h"
#include "engine/render/Window.h"

#include <CLI/CLI.hpp>

#include <malloc.h>

#include <iostream>
#include <random>

namespace {

/// Pages of drawings of several megabytes are read and let go as places change. The allocator would otherwise take
/// the first one freed as a sign to keep all later ones in its heap, where their memory stays with the game.
constexpr int LargestBlockFromTheHeap = 1 << 20;

} // namespace

int main(int argc, char** argv) {
    using namespace cinderline;

    mallopt(M_MMAP_THRESHOLD, LargestBlockFromTheHeap);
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
