#pragma once

#include <string_view>

namespace cinderline {

/// A component that also derives from this hears the animation events addressed to its node.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view call, int value) = 0;

protected:
    ~AnimationListener() = default;
};

} // namespace cinderline
