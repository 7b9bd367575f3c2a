/*
 * Queues input as it is posted and, at the start of a frame, plays it through a small state
 * machine that calls handlers on scene nodes. A press picks a node to press and a node to drag,
 * moves update the hover and may start a drag, and a release or cancel ends both. Nodes are kept
 * as handles because a handler may destroy them between events.
 */
#include "engine/input/InputRouter.h"

#include "engine/core/EngineLog.h"

namespace cinderline {
namespace {

template <class Handler>
Node* NearestWith(Node* node) {
    // Starts with the node itself, then climbs; null when no ancestor has the handler.
    while (node && !node->Get<Handler>())
        node = node->Parent();
    return node;
}

/// Any handler may hide or destroy the node, or change its components, before the next one is told.
template <class Handler, class... Params, class... Args>
void Tell(const Handle<Node>& node, void (Handler::*callback)(Params...), const Args&... args) {
    if (!node)
        return;
    std::vector<Handle<Component>> components;
    for (const auto& component : node->Components())
        components.emplace_back(component.get());
    // A component destroyed by an earlier handler reads as null here, and the cast of null stays
    // null.
    for (const auto& component : components)
        if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsActive())
            Guarded([&] { (handler->*callback)(args...); });
}

} // namespace

void InputRouter::Post(const InputEvent& event) {
    // A mouse reports many moves a frame, and only the last can be seen.
    const auto isSameMove = [&](const InputEvent& other) {
        // Only neighbours merge: Move, Down, Move keeps both moves, so the press still sees where
        // each one happened.
        return other.Type == InputEvent::Kind::Move && other.Type == event.Type && other.Pointer == event.Pointer;
    };
    if (!_queue.empty() && isSameMove(_queue.back()))
        _queue.pop_back();
    _queue.push_back(event);
}

Node* InputRouter::PressTargetAt(Vec2 point) const {
    return NearestWith<PressHandler>(Pick(point));
}

void InputRouter::BeginFrame() {
    // Empties the queue first, so input posted by a handler waits for the next frame.
    for (const InputEvent& event : std::exchange(_queue, {}))
        Guarded([&] { Dispatch(event); });
}

void InputRouter::Dispatch(const InputEvent& event) {
    const bool ownsPress = _press && _press->Pointer == event.Pointer;
    switch (event.Type) {
    case InputEvent::Kind::Down:
        if (!_press)
            BeginPress(event);
        break;
    case InputEvent::Kind::Move:
        // Without a press only the mouse can hover.
        if (ownsPress || (!_press && event.Pointer == InputEvent::Mouse))
            MoveTo(event.Position);
        break;
    case InputEvent::Kind::Up:
        if (ownsPress && event.Button == _pointer.Button)
            Release(event);
        break;
    case InputEvent::Kind::Cancel:
        Cancel();
        break;
    case InputEvent::Kind::Wheel:
        Tell(NearestWith<DragHandler>(Pick(event.Position)), &DragHandler::OnWheel, event.Scroll);
        break;
    case InputEvent::Kind::Submit:
        Submit();
        break;
    }
}

void InputRouter::BeginPress(const InputEvent& event) {
    _pointer = {event.Position, event.Position, event.Button};
    Node* hit = Pick(event.Position);
    // The two can differ, as with a button inside a list that scrolls.
    _press = Press{event.Pointer, NearestWith<PressHandler>(hit), NearestWith<DragHandler>(hit)};
    // Comes before the press is told, so a node touched by a finger is entered before it is
    // pressed.
    SetHovered(_press->Pressed.Get());
    SetFocused(_press->Pressed.Get());
    Tell(_press->Pressed, &PressHandler::OnPointerDown, _pointer);
    Tell(_press->Dragged, &DragHandler::OnGrab, _pointer);
}

void InputRouter::MoveTo(Vec2 position) {
    const bool moved = std::exchange(_pointer.Position, position) != position;
    // Runs even when the position is unchanged, since the scene under a resting pointer may have
    // moved.
    SetHovered(PressTargetAt(position));
    if (!moved || !_press || !_press->Dragged)
        return;
    // Measured in a straight line from the press: 12 across and 12 up is about 17, enough to drag.
    // The same move then also sends OnDrag.
    if (!_pointer.Dragging && glm::distance(position, _pointer.PressPosition) >= DragThreshold)
        BeginDrag();
    if (_pointer.Dragging)
        Tell(_press->Dragged, &DragHandler::OnDrag, _pointer);
}

void InputRouter::BeginDrag() {
    _pointer.Dragging = true;
    // When another node takes the drag, the pressed one is let go without a click. Emptying
    // Pressed keeps EndPress from telling it a second time.
    if (_press->Pressed != _press->Dragged) {
        SetFocused(nullptr);
        Tell(std::exchange(_press->Pressed, nullptr), &PressHandler::OnPointerUp, _pointer);
    }
    Tell(_press->Dragged, &DragHandler::OnBeginDrag, _pointer);
}

void InputRouter::Release(const InputEvent& event) {
    // Counts the last stretch of movement first, so a release beyond the threshold is a drag and
    // not a click.
    MoveTo(event.Position);
    EndPress(!_pointer.Dragging && _hovered == _press->Pressed);
    // A lifted finger points at nothing, while the mouse goes on hovering.
    if (event.Pointer != InputEvent::Mouse)
        SetHovered(nullptr);
}

void InputRouter::Cancel() {
    if (_press) {
        _pointer.Cancelled = true;
        EndPress(false);
    }
    SetHovered(nullptr);
}

void InputRouter::EndPress(bool mayClick) {
    // Needs a press under way, which both callers check. It is cleared before any handler runs.
    const Press press = *std::exchange(_press, std::nullopt);
    Tell(press.Pressed, &PressHandler::OnPointerUp, _pointer);
    if (mayClick)
        Tell(press.Pressed, &PressHandler::OnPointerClick, _pointer);
    if (_pointer.Dragging)
        Tell(press.Dragged, &DragHandler::OnEndDrag, _pointer);
    // Reset only now, because the handlers above read these flags from the event.
    _pointer.Dragging = _pointer.Cancelled = false;
}

void InputRouter::Submit() {
    // The key must not reach what a finger cannot, such as the button under the popup that it opened.
    if (!_press && _focused == PressTargetAt(_pointer.PressPosition))
        Tell(_focused, &PressHandler::OnSubmit);
}

void InputRouter::SetHovered(Node* node) {
    if (_hovered == node)
        return;
    // The new node is stored before the old one hears of its exit; should that handler destroy the
    // new node, the handle reads as empty and no enter follows.
    Tell(std::exchange(_hovered, node), &PressHandler::OnPointerExit, _pointer);
    Tell(_hovered, &PressHandler::OnPointerEnter, _pointer);
}

void InputRouter::SetFocused(Node* node) {
    if (_focused != node)
        Tell(std::exchange(_focused, node), &PressHandler::OnFocusChanged, false);
    // Told even when the focus has not moved, so pressing the focused node again repeats the call.
    Tell(_focused, &PressHandler::OnFocusChanged, true);
}

} // namespace cinderline
