/*
 * Translates window events into the few kinds of input that the interface knows, and drops the
 * rest by returning nothing.
 */
#include "engine/input/InputEvent.h"

#include "engine/render/WindowEvent.h"

namespace cinderline {

std::optional<InputEvent> InputEvent::From(const WindowEvent& event) {
    const auto as = [&](Kind kind) {
        // The mouse gets the number -1, which no finger counted from 0 can share.
        const int pointer = event.Pointer == WindowEvent::MousePointer ? Mouse : event.Pointer;
        return InputEvent{.Type = kind, .Position = event.Position, .Pointer = pointer, .Scroll = event.Scroll};
    };
    switch (event.Type) {
    case WindowEvent::Kind::PointerDown:
        return as(Kind::Down);
    case WindowEvent::Kind::PointerMove:
        return as(Kind::Move);
    case WindowEvent::Kind::PointerUp:
        return as(Kind::Up);
    case WindowEvent::Kind::Wheel:
        return as(Kind::Wheel);
    case WindowEvent::Kind::Minimised:
        // A press under way then ends without a click.
        return as(Kind::Cancel);
    case WindowEvent::Kind::KeyDown:
        // Both keys submit; any other key means nothing here.
        return event.Key == "Return" || event.Key == "Space" ? std::optional{as(Kind::Submit)} : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace cinderline
