#pragma once

#include <chrono>
#include <future>

namespace cinderline {

template <class T>
bool IsReady(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}

/// A future that has its answer already.
template <class T = void, class... Answer>
std::future<T> Answered(Answer&&... answer) {
    std::promise<T> promise;
    promise.set_value(std::forward<Answer>(answer)...);
    return promise.get_future();
}

} // namespace cinderline
