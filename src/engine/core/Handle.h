#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace cinderline {

/// Thrown when an empty handle, or one whose target is gone, is used.
struct MissingObject : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Base of everything that handles and listeners may outlive.
class Tracked {
public:
    using Life = std::shared_ptr<const bool>;

    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *_alive; }
    Life Lifeline() const { return _alive; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A pointer that reads as empty once its target is destroyed, and throws when it is used empty.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->Lifeline() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return _object && *_life ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* object = Get())
            return *object;
        throw MissingObject(_object ? "a destroyed object was used" : "a missing object was used");
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Tracked::Life _life;
};

} // namespace cinderline
