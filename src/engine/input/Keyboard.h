#pragma once

#include "engine/scene/Scene.h"

#include <set>

namespace cinderline {

/// Which keys are held, by the names that the window gives them.
class Keyboard final : public SceneSystem {
public:
    bool IsHeld(const std::string& key) const { return _held.contains(key); }
    void Press(const std::string& key) { _held.insert(key); }
    void Release(const std::string& key) { _held.erase(key); }

private:
    std::set<std::string> _held;
};

} // namespace cinderline
