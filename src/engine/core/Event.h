/*
 * Keeps a list of callbacks and calls them when the event is raised. Each listener is shared
 * between the list and the snapshot that a raise walks, so callbacks may add or remove listeners
 * freely. Owners are watched through their lifelines, and listeners whose owner has ended are
 * skipped at once but swept out only at the next Add. Nothing here locks, so use from several
 * threads needs a lock outside.
 */
#pragma once

#include "engine/core/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace cinderline {

enum class ListenerId { None };

/// Listeners run in the order added. One removed while the event is raised no longer runs; one added meanwhile
/// first runs at the next raise. A listener with an owner ends with it.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) { return Append(nullptr, std::move(callback)); }
    ListenerId Add(const Tracked* owner, Callback callback) { return Append(owner->Lifeline(), std::move(callback)); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Add(Owner* owner, Method method) {
        // The raw owner pointer is followed only after Listens has found its lifeline still true.
        return Append(owner->Lifeline(), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.Id == id; });
    }
    void Remove(const Tracked* owner) {
        // Compares which lifeline it is, not the flag inside, so other living owners do not match.
        RemoveIf([life = owner->Lifeline()](const Listener& listener) { return listener.OwnerLife == life; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        return std::ranges::any_of(_listeners, [](const auto& listener) { return listener->Listens(); });
    }

    void operator()(Args... args) const {
        // Callbacks may change _listeners, which would invalidate an iteration over it.
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot)
            if (listener->Listens())
                listener->Call(args...);
    }

private:
    struct Listener {
        ListenerId Id;
        Tracked::Life OwnerLife;
        Callback Call;
        bool Removed = false;

        bool Listens() const { return !Removed && (!OwnerLife || *OwnerLife); }
    };

    ListenerId Append(Tracked::Life ownerLife, Callback callback) {
        RemoveIf([](const Listener& listener) { return !listener.Listens(); });
        // The first id is 1, which keeps 0 for None.
        const ListenerId id{++_lastId};
        _listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(ownerLife), std::move(callback)}));
        return id;
    }

    void RemoveIf(auto matches) {
        // The assignment is intended: the mark reaches a listener still held by a running raise's
        // snapshot.
        std::erase_if(_listeners, [&](const auto& listener) { return listener->Removed = matches(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    int _lastId = 0;
};

} // namespace cinderline
