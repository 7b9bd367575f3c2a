#pragma once

#include "engine/render/DrawTarget.h"
#include "engine/render/WindowEvent.h"

#include <chrono>
#include <optional>

struct SDL_Window;

namespace cinderline {

/// The game's window. While one exists, SIGINT and SIGTERM arrive as Quit events.
class Window {
public:
    /// Throws, saying why, when there is no display.
    explicit Window(const std::string& title, bool fullscreen = false);
    ~Window();

    std::optional<WindowEvent> PollEvent();
    /// Sleeps until there is an event to poll or the time is up.
    void WaitForEvent(std::chrono::milliseconds limit);
    bool IsMinimised() const;
    /// Brings a minimised window back.
    void Restore();

    DrawTarget& Target();
    /// Shows what was drawn and waits for the display's next refresh, with a sleep where there is no vsync.
    void Present();
    /// Shows what was drawn and returns at once, for measuring how long a frame takes.
    void PresentAtOnce();
    /// What has been drawn since the last present.
    Picture Capture() const;
    /// Its size in the units of mouse events, centred on the display.
    void SetSize(int width, int height);
    /// For code that draws with SDL itself.
    SDL_Window* Handle() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace cinderline
