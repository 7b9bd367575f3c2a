#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace cinderline {

class Camera;

/// Moves the view along the track after a target, and slides it from one target to the next.
class FollowCamera final : public Component {
public:
    Handle<Camera> Cam;
    bool Follow = false;
    /// Starts to follow by itself once the target has come abreast of it.
    bool AutoFollow = false;
    /// Raised when a slide ends.
    Event<> OnUpdateLook;

    float Offset() const { return _offset; }
    /// A slide is under way.
    bool Busy() const { return _slide.IsRunning(); }

    /// Goes back to where it started and stands there.
    void ReInit(Node* target);
    void SetTarget(Node* target);
    /// Slides at 100 times `speed` units a second. Ignored during another slide.
    void FollowTarget(Node& newTarget, float speed);
    /// Lets a finger pull the view, as long as that stays between `min` and `max`.
    void Drag(float pos, float min, float max);
    void Drop();

    void Describe(Fields& fields) override;
    void Create() override;
    void LateUpdate() override;

private:
    Routine Slide(Handle<Node> newTarget, float goal, float speed);
    void Arrive(Node* target);

    Handle<Node> _target;
    float _offset = 0;
    float _dragOffset = 0;
    Vec2 _startPosition{0};
    RoutineHandle _slide;
};

} // namespace cinderline
