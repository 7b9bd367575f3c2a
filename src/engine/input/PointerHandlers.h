#pragma once

#include "engine/input/InputEvent.h"

namespace cinderline {

/// The pointer as a handler sees it, in view units.
struct PointerEvent {
    Vec2 Position{0};
    /// Where the present press began.
    Vec2 PressPosition{0};
    PointerButton Button = PointerButton::Primary;
    /// Whether the present press has turned into a drag.
    bool Dragging = false;
    /// The press is ending without the player having let go, so it should set nothing off.
    bool Cancelled = false;
};

/// For a component that can be pressed. Of the nodes at and above what is hit, the nearest with one is told.
class PressHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, wherever the pointer is by then; early when another node takes the press for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release of a press that was no drag and ended on the node where it began.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The node pressed last has the focus, and with it the confirm key.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnSubmit() {}

protected:
    ~PressHandler() = default;
};

/// For a component that can be dragged, found in the same way. A list is thus dragged by the buttons in it.
class DragHandler {
public:
    /// The pointer went down; it may yet turn out to be a tap.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Comes after `OnPointerUp`.
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace cinderline
