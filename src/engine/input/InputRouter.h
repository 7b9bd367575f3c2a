#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Scene.h"

namespace cinderline {

/// Turns queued input into calls of the scene's pointer handlers at the start of each frame. It follows one
/// pointer at a time: while a finger is down, others are ignored.
class InputRouter final : public SceneSystem {
public:
    /// How far a press must move to become a drag.
    static constexpr float DragThreshold = 16;

    /// Gives the topmost node that catches the pointer at a point of the view, or null.
    using Picker = std::function<Node*(Vec2)>;

    void SetPicker(Picker picker) { _picker = std::move(picker); }
    void Post(const InputEvent& event);
    /// The node whose handlers a press at that point would reach, or null.
    Node* PressTargetAt(Vec2 point) const;

    void BeginFrame() override;

private:
    struct Press {
        int Pointer;
        Handle<Node> Pressed;
        Handle<Node> Dragged;
    };

    void Dispatch(const InputEvent& event);
    void BeginPress(const InputEvent& event);
    void MoveTo(Vec2 position);
    void BeginDrag();
    void Release(const InputEvent& event);
    void Cancel();
    void EndPress(bool mayClick);
    void Submit();
    void SetHovered(Node* node);
    void SetFocused(Node* node);
    Node* Pick(Vec2 point) const { return _picker ? _picker(point) : nullptr; }

    Picker _picker;
    std::vector<InputEvent> _queue;
    PointerEvent _pointer;
    std::optional<Press> _press;
    Handle<Node> _hovered;
    Handle<Node> _focused;
};

} // namespace cinderline
