#pragma once

#include "engine/core/TypeName.h"

#include <stdexcept>
#include <utility>

namespace cinderline {

/// Hands an object in as *the* `T` for as long as this scope lives.
template <class T>
class Provide {
public:
    explicit Provide(T& object) : _previous(std::exchange(_current, &object)) {}
    ~Provide() { _current = _previous; }
    Provide(const Provide&) = delete;
    Provide& operator=(const Provide&) = delete;

    static T* Current() { return _current; }

private:
    static inline T* _current = nullptr;
    T* _previous;
};

/// The `T` that the app (or a test) handed in.
template <class T>
T& Provided() {
    if (T* object = Provide<T>::Current())
        return *object;
    throw std::logic_error("no " + TypeName<T>() + " has been provided");
}

} // namespace cinderline
