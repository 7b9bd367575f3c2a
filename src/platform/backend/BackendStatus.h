#pragma once

#include "platform/backend/BackendClient.h"

#include <mutex>

namespace cinderline {

/// A client's state and the subscriber who hears of it, safe to use from any thread.
class BackendStatus {
public:
    void Subscribe(BackendClient::StateCallback callback) {
        const std::scoped_lock lock(_lock);
        _callback = std::move(callback);
    }

    BackendState State() const {
        const std::scoped_lock lock(_lock);
        return _state;
    }

    /// Announced even when it stays the same: every sign-in says "online" afresh.
    void SetState(BackendState state) {
        const std::scoped_lock lock(_lock);
        _state = state;
        Announce();
    }

    void SetSuspended(bool suspended) {
        const std::scoped_lock lock(_lock);
        _suspended = suspended;
        Announce();
    }

private:
    void Announce() const {
        if (_callback)
            _callback(_state, _suspended);
    }

    mutable std::mutex _lock;
    BackendClient::StateCallback _callback;
    BackendState _state = BackendState::Offline;
    bool _suspended = false;
};

} // namespace cinderline
