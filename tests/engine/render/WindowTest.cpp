/*
 * Feeds made-up SDL events to a real window and checks the engine events that PollEvent gives
 * back. The helpers push mouse, finger and other events into SDL's queue, and Poll drains the
 * window into a list. Both tests call Poll once before pushing anything, so that whatever opening
 * the window caused does not mix with their own events.
 */
#include "engine/render/Window.h"
#include "engine/render/View.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace cinderline {
namespace {

using Kind = WindowEvent::Kind;

/// Asks SDL for its display that shows nothing.
struct DisplayOfNothing {
    // SDL reads this hint as its video starts, so it must be set before the window opens. Base
    // classes are built before members, so this runs ahead of Shown.
    DisplayOfNothing() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
};

/// A real window with events put in as the system would.
struct WindowTest : testing::Test, DisplayOfNothing {
    Vec2 Size() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
        return Vec2(width, height);
    }
    void Put(SDL_Event event) { SDL_PushEvent(&event); }
    void Mouse(Uint32 type, Uint8 button, Vec2 at) {
        SDL_Event event{.button = {.type = type,
                                   .button = button,
                                   .state = Uint8(type == SDL_MOUSEBUTTONDOWN),
                                   .x = int(at.x),
                                   .y = int(at.y)}};
        Put(event);
    }
    // SDL gives touches as shares of the window from 0 to 1, not in pixels as for the mouse.
    void Finger(Uint32 type, SDL_FingerID finger, Vec2 share) {
        Put(SDL_Event{.tfinger = {.type = type, .fingerId = finger, .x = share.x, .y = share.y}});
    }
    std::vector<WindowEvent> Poll() {
        std::vector<WindowEvent> events;
        // Mouse moves are dropped so that a stray one cannot upset the counts; moves of fingers
        // are kept.
        while (auto event = Shown.PollEvent())
            if (event->Type != Kind::PointerMove || event->Pointer != WindowEvent::MousePointer)
                events.push_back(*event);
        return events;
    }

    Window Shown{"test"};
};

TEST_F(WindowTest, MouseAndFingersArriveAsPointersInViewUnits) {
    Poll();
    const Vec2 middle = Size() / 2.f;
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, middle);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, middle);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {0, 0});
    Finger(SDL_FINGERDOWN, 70, {0.5f, 0.5f});
    Finger(SDL_FINGERDOWN, 80, {1, 0.5f});
    Finger(SDL_FINGERUP, 70, {0.5f, 0.5f});
    // Finger 70 has gone and left pointer 0 free, so finger 90 gets 0 while 80 still holds 1.
    Finger(SDL_FINGERDOWN, 90, {0.5f, 1});
    const auto events = Poll();
    ASSERT_EQ(events.size(), 6u) << "the right button is no finger";

    // The view has its origin in the middle and y pointing up, so the window's top left has a
    // negative x and a positive y. Negating one of them gives the right or the bottom edge
    // expected below.
    const Vec2 corner = Letterbox(Size()).ToView({0, 0});
    const struct {
        Kind Type;
        int Pointer;
        Vec2 Position;
    } expected[] = {
        {Kind::PointerDown, WindowEvent::MousePointer, {0, 0}},
        {Kind::PointerUp, WindowEvent::MousePointer, corner},
        {Kind::PointerDown, 0, {0, 0}},
        {Kind::PointerDown, 1, {-corner.x, 0}},
        {Kind::PointerUp, 0, {0, 0}},
        {Kind::PointerDown, 0, {0, -corner.y}},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].Type, expected[i].Type) << i;
        EXPECT_EQ(events[i].Pointer, expected[i].Pointer) << i;
        EXPECT_NEAR(events[i].Position.x, expected[i].Position.x, 2) << i;
        EXPECT_NEAR(events[i].Position.y, expected[i].Position.y, 2) << i;
    }
}

TEST_F(WindowTest, KeysWithoutRepeatsAndOnlyRealChangesOfVisibility) {
    Poll();
    const auto key = [&](Uint32 type, SDL_Keycode code, Uint8 repeat) {
        Put(SDL_Event{
            .key = {.type = type, .state = Uint8(type == SDL_KEYDOWN), .repeat = repeat, .keysym = {.sym = code}}});
    };
    const auto window = [&](Uint8 change) { Put(SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}}); };
    key(SDL_KEYDOWN, SDLK_RETURN, 0);
    key(SDL_KEYDOWN, SDLK_RETURN, 1);
    key(SDL_KEYUP, SDLK_RETURN, 0);
    // The window is not minimised yet, so this changes nothing, and neither does the second of the
    // two minimisings. Of the eight events put in, five come out.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    Put(SDL_Event{.type = SDL_QUIT});

    const auto events = Poll();
    std::vector<std::string> seen;
    for (const WindowEvent& event : events)
        seen.push_back(fmt::format("{} {}", int(event.Type), event.Key));
    EXPECT_THAT(
        seen, testing::ElementsAre(fmt::format("{} Return", int(Kind::KeyDown)),
                                   fmt::format("{} Return", int(Kind::KeyUp)), fmt::format("{} ", int(Kind::Minimised)),
                                   fmt::format("{} ", int(Kind::Restored)), fmt::format("{} ", int(Kind::Quit))));
}

} // namespace
} // namespace cinderline
