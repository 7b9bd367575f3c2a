/*
 * Wraps an SDL window with its input and frame pacing. Window passes its calls on to State, which
 * owns the video subsystem, the window and the draw target. PollEvent takes SDL events from the
 * queue and Translate turns them into the game's own events in view coordinates, updating the
 * mouse position, finger numbers and minimised flag on the way. Those are therefore only as recent
 * as the last poll. Present shows the frame and then sleeps if the display did not already hold it
 * back.
 */
#include "engine/render/Window.h"

#include "engine/render/WindowTarget.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace cinderline {
namespace {

using Kind = WindowEvent::Kind;
using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

constexpr float LargestShareOfDesktop = 0.85f;
constexpr Vec2 SmallestSize{480, 270};
constexpr int UsualRefreshRate = 60;
/// A little under a whole frame, so that a working vsync never leaves anything to sleep.
constexpr double SleptShareOfFrame = 0.9;

class VideoSystem {
public:
    VideoSystem() {
        // Otherwise each touch would arrive a second time as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Lets the click that focuses the window count as a click in the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail(SDL_GetError());
        }
        // Without a display SDL falls back on a driver that shows nothing, which is right only if asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // A throwing constructor never reaches the destructor, so the subsystem is shut down
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Fail("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    [[noreturn]] static void Fail(std::string_view reason) {
        throw std::runtime_error(fmt::format("No display to open a window on: {}", reason));
    }
};

WindowHandle Open(const std::string& title, bool fullscreen) {
    // The view's own size stands in if SDL cannot tell the desktop's.
    SDL_Rect desktop{0, 0, int(ViewSize.x), int(ViewSize.y)};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Letterbox gives the scale at which the view fits into 85% of the desktop, so the window gets
    // the view's proportions.
    const Vec2 size = ViewSize * Letterbox(Vec2(desktop.w, desktop.h) * LargestShareOfDesktop).PixelsPerUnit();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Only a window manager enlarges a full-screen window, so it starts out large enough to do without.
    WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         fullscreen ? desktop.w : int(size.x), fullscreen ? desktop.h : int(size.y),
                                         flags),
                        SDL_DestroyWindow);
    if (!window) {
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window.get(), int(SmallestSize.x), int(SmallestSize.y));
    return window;
}

} // namespace

struct Window::State {
    State(const std::string& title, bool fullscreen) : Handle(Open(title, fullscreen)), Target(Handle.get()) {}

    /// In the units of mouse events, which on a dense display are not pixels.
    Vec2 Size() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(Handle.get(), &width, &height);
        return {width, height};
    }

    WindowEvent MouseEvent(Kind kind, int x, int y) {
        // Kept because Translate reports a wheel event at the last known mouse position.
        Mouse = Letterbox(Size()).ToView(Vec2(x, y));
        return {.Type = kind, .Position = Mouse};
    }

    /// Each finger takes the lowest number that is free.
    WindowEvent FingerEvent(Kind kind, const SDL_TouchFingerEvent& touch) {
        // Fingers A and B get 0 and 1. When A lifts, its slot empties but the event still carries
        // 0; the next finger then takes 0 while B stays 1. The list never shrinks, so numbers in
        // use do not shift.
        auto slot = std::ranges::find(Fingers, std::optional(touch.fingerId));
        if (slot == Fingers.end()) {
            slot = std::ranges::find(Fingers, std::optional<SDL_FingerID>());
        }
        if (slot == Fingers.end()) {
            slot = Fingers.emplace(slot);
        }
        *slot = kind == Kind::PointerUp ? std::nullopt : std::optional(touch.fingerId);
        // SDL gives touches as fractions of the window, hence the multiplication by its size.
        return {.Type = kind,
                .Pointer = int(slot - Fingers.begin()),
                .Position = Letterbox(Size()).ToView(Vec2(touch.x, touch.y) * Size())};
    }

    /// Un-maximising is reported as a restore too, so only a change counts.
    std::optional<WindowEvent> VisibilityEvent(Uint8 change) {
        const bool hidden = change == SDL_WINDOWEVENT_MINIMIZED;
        const bool shown = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
        // Maximising a visible window is ignored, while maximising a minimised one counts as a
        // restore.
        if (Minimised ? !shown : !hidden) {
            return std::nullopt;
        }
        Minimised = hidden;
        return WindowEvent{.Type = hidden ? Kind::Minimised : Kind::Restored};
    }

    std::optional<WindowEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return MouseEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                              event.button.y);
        case SDL_MOUSEMOTION:
            return MouseEvent(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return WindowEvent{
                .Type = Kind::Wheel, .Position = Mouse, .Scroll = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
            return FingerEvent(Kind::PointerDown, event.tfinger);
        case SDL_FINGERMOTION:
            return FingerEvent(Kind::PointerMove, event.tfinger);
        case SDL_FINGERUP:
            return FingerEvent(Kind::PointerUp, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key gives one KeyDown, not a stream of them.
            if (event.key.repeat != 0) {
                return std::nullopt;
            }
            return WindowEvent{.Type = event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                               .Key = SDL_GetKeyName(event.key.keysym.sym)};
        case SDL_WINDOWEVENT:
            return VisibilityEvent(event.window.event);
        case SDL_QUIT:
            return WindowEvent{.Type = Kind::Quit};
        default:
            return std::nullopt;
        }
    }

    // The order matters: SDL video must be up before the window opens, and on the way out the
    // renderer goes before the window and the window before the video.
    VideoSystem Video;
    WindowHandle Handle;
    WindowTarget Target;
    std::vector<std::optional<SDL_FingerID>> Fingers;
    Vec2 Mouse{};
    bool Minimised = false;
    std::chrono::steady_clock::time_point LastPresent;
};

Window::Window(const std::string& title, bool fullscreen) : _state(std::make_unique<State>(title, fullscreen)) {}

Window::~Window() = default;

std::optional<WindowEvent> Window::PollEvent() {
    // Skips events that Translate drops, so nothing returned means an empty queue.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto translated = _state->Translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

void Window::WaitForEvent(std::chrono::milliseconds limit) {
    // A null event leaves the one that arrived in the queue for PollEvent. It may be one that
    // Translate drops, so waking early does not promise an event.
    SDL_WaitEventTimeout(nullptr, int(limit.count()));
}

void Window::Restore() {
    SDL_RestoreWindow(_state->Handle.get());
    SDL_RaiseWindow(_state->Handle.get());
}

bool Window::IsMinimised() const {
    return _state->Minimised;
}

DrawTarget& Window::Target() {
    return _state->Target;
}

void Window::Present() {
    // Asked each frame, as the window may move to another display. If the query fails, the zeroed
    // mode leads to the usual rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_state->Handle.get()), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
    _state->Target.Present();
    // At 60 Hz this waits until 15 ms after the last present. A vsync of 16.7 ms has passed that
    // point already, so there is no sleep; without vsync it holds the rate to about 67 frames a
    // second.
    std::this_thread::sleep_until(_state->LastPresent + std::chrono::duration<double>(SleptShareOfFrame / rate));
    _state->LastPresent = std::chrono::steady_clock::now();
}

void Window::PresentAtOnce() {
    _state->Target.Present();
    // Recorded here too, so that a following Present measures its wait from this frame.
    _state->LastPresent = std::chrono::steady_clock::now();
}

Picture Window::Capture() const {
    return _state->Target.Capture();
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_state->Handle.get(), width, height);
    SDL_SetWindowPosition(_state->Handle.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

SDL_Window* Window::Handle() const {
    return _state->Handle.get();
}

} // namespace cinderline
