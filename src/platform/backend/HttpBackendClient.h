#pragma once

#include "platform/backend/BackendApi.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendStatus.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace cinderline {

/// Talks to a backend server from one worker thread. An event leaves the outbox only once the server has accepted it,
/// so after a failure the same batch goes out again, first, as soon as the game has signed in anew.
class HttpBackendClient final : public BackendClient {
public:
    HttpBackendClient(BackendSettings settings, std::filesystem::path certificateFile, LogSink log);

    void SetStateCallback(StateCallback callback) override { _status.Subscribe(std::move(callback)); }
    BackendState State() const override { return _status.State(); }
    std::future<void> RegisterFactsService() override;
    std::future<EnvironmentStatus> RequestEnvironment() override;
    std::future<std::string> SignInByDevice(std::string deviceUid) override;
    void AddTelemetryEvent(std::string_view json) override;
    void SetInBackground(bool inBackground) override;
    std::future<void> Dispose() override;

private:
    template <class Answer>
    std::future<Answer> Request(std::function<Answer(std::stop_token)> request);

    void Work(const std::stop_token& stop);
    void SendBatch(const std::stop_token& stop);
    /// Needs `_lock`.
    bool HasEventsToSend() const;

    BackendApi _api; ///< The worker's alone.
    LogSink _log;
    BackendStatus _status;

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::deque<std::function<void(std::stop_token)>> _requests;
    std::deque<std::string> _outbox;
    bool _inBackground = false;
    bool _disposed = false;

    std::jthread _worker; ///< Last, so that it ends before anything it uses.
};

} // namespace cinderline
