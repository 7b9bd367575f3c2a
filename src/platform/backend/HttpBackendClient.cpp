/*
 * Queues requests and telemetry events for one worker thread, so that callers need not wait for
 * the network. `Request` and `AddTelemetryEvent` fill two queues under `_lock` and wake the worker
 * through `_changed`. `Work` takes requests first and sends events in batches when none are left.
 * Events go out only while online, so `SignInByDevice` has to succeed first, and a failed batch
 * takes the client offline again.
 */
#include "platform/backend/HttpBackendClient.h"

#include "platform/FailureHooks.h"
#include "platform/Futures.h"
#include "platform/JsonWriter.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinderline {
namespace {

constexpr std::ptrdiff_t MaxBatchSize = 50;
constexpr std::chrono::milliseconds LastDeliveryTime{200};

} // namespace

// The worker may run at once, so `_worker` has to be built after the members it uses.
HttpBackendClient::HttpBackendClient(BackendSettings settings, std::filesystem::path certificateFile, LogSink log)
    : _api(std::move(settings), std::move(certificateFile)), _log(std::move(log)),
      _worker(StartBackgroundTask([this](std::stop_token stop) { Work(stop); })) {}

template <class Answer>
std::future<Answer> HttpBackendClient::Request(std::function<Answer(std::stop_token)> request) {
    const std::scoped_lock lock(_lock);
    if (_disposed) {
        std::promise<Answer> refusal;
        refusal.set_exception(std::make_exception_ptr(BackendError(0, "the client is disposed")));
        return refusal.get_future();
    }
    // `std::function` needs a callable that can be copied, which a packaged task cannot be, hence
    // the shared pointer. The task also puts whatever the request throws into the future, so a
    // failed request does not end the worker.
    const auto task = std::make_shared<std::packaged_task<Answer(std::stop_token)>>(std::move(request));
    _requests.emplace_back([task](std::stop_token stop) { (*task)(std::move(stop)); });
    _changed.notify_all();
    return task->get_future();
}

std::future<void> HttpBackendClient::RegisterFactsService() {
    return Answered();
}

std::future<EnvironmentStatus> HttpBackendClient::RequestEnvironment() {
    return Request<EnvironmentStatus>([this](std::stop_token stop) { return _api.RequestEnvironment(stop); });
}

std::future<std::string> HttpBackendClient::SignInByDevice(std::string deviceUid) {
    return Request<std::string>([this, deviceUid = std::move(deviceUid)](std::stop_token stop) {
        std::string sessionId = _api.SignIn(deviceUid, stop);
        _status.SetState(BackendState::Online);
        return sessionId;
    });
}

void HttpBackendClient::AddTelemetryEvent(std::string_view json) {
    const std::scoped_lock lock(_lock);
    _outbox.push_back(CompactJson(json));
    _changed.notify_all();
}

void HttpBackendClient::SetInBackground(bool inBackground) {
    _status.SetSuspended(inBackground);
    const std::scoped_lock lock(_lock);
    _inBackground = inBackground;
    _changed.notify_all();
}

std::future<void> HttpBackendClient::Dispose() {
    const std::scoped_lock lock(_lock);
    _disposed = true;
    _changed.notify_all();
    return std::async(std::launch::async, [this] {
        std::unique_lock waiting(_lock);
        // Offline or with an empty outbox this ends at once; otherwise the worker gets up to 200
        // ms before it is told to stop.
        _changed.wait_for(waiting, LastDeliveryTime, [this] { return !HasEventsToSend(); });
        _worker.request_stop();
        _status.SetState(BackendState::Offline);
    });
}

bool HttpBackendClient::HasEventsToSend() const {
    // Events are held back in the background, except after `Dispose`, whose last try must go out
    // from there too.
    return !_outbox.empty() && (!_inBackground || _disposed) && State() == BackendState::Online;
}

void HttpBackendClient::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_lock);
        // False only when a stop comes while there is nothing to do.
        if (!_changed.wait(lock, stop, [this] { return !_requests.empty() || HasEventsToSend(); }))
            return;
        if (_requests.empty()) {
            lock.unlock();
            SendBatch(stop);
        } else {
            const auto request = std::move(_requests.front());
            _requests.pop_front();
            // Released before the call, so that others can go on queueing while the network is
            // slow.
            lock.unlock();
            request(stop);
        }
    }
}

void HttpBackendClient::SendBatch(const std::stop_token& stop) {
    std::unique_lock lock(_lock);
    const std::ptrdiff_t count = std::min(std::ssize(_outbox), MaxBatchSize);
    const std::vector<std::string> batch(_outbox.begin(), _outbox.begin() + count);
    lock.unlock();
    try {
        _api.SendEvents(batch, stop);
        lock.lock();
        // Only the worker removes events, and new ones join at the end, so the first `count` are
        // still the batch sent. With 120 waiting, the batches are 50, 50 and 20.
        _outbox.erase(_outbox.begin(), _outbox.begin() + count);
    } catch (const BackendError& error) {
        _log(BackendLogType::Warning, "telemetry", fmt::format("{} events not delivered: {}", count, error.Message()));
        // Being offline makes `HasEventsToSend` false, which keeps the worker from repeating the
        // failed batch without pause.
        _status.SetState(BackendState::Offline);
        lock.lock();
    }
    // Wakes `Dispose`, which may be waiting until there is nothing left to send.
    _changed.notify_all();
}

} // namespace cinderline
