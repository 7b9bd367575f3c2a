#pragma once

#include "engine/scene/Scene.h"

namespace cinderline {

/// Mixed into a component of which the scene has one. Nothing is left behind when the scene ends.
template <class T>
class Singleton {
public:
    /// Null when the scene has none. For the main thread only.
    static T* Find() {
        if (Scene* scene = Provide<Scene>::Current(); scene && !_instance)
            _instance = scene->Find<T>();
        return _instance.Get();
    }

    static T& Instance() {
        if (T* instance = Find())
            return *instance;
        throw MissingObject("the scene has no " + TypeName<T>());
    }

private:
    static inline Handle<T> _instance;
};

} // namespace cinderline
