/*
 * Runs an HTTP server on its own thread and answers three POST routes, while atomic fields let a
 * test change the replies and count the requests from another thread. A route checks its bearer
 * token before its handler runs: the fixed secret opens environment and sessions, and the token
 * that a session reply hands out opens events. Batches of events are parsed into a list behind a
 * mutex, from which tests take copies. The port of the first bind is kept, so an endpoint stays
 * valid while the server goes away and comes back.
 */
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <thread>

namespace cinderline {

/// Polls until the condition holds. The time allowed only keeps a broken test from hanging.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

/// A real backend server on loopback, which can go away and come back on the same port.
class LoopbackBackend {
public:
    static constexpr const char* Secret = "the-secret";
    static constexpr const char* AccessToken = "the-access-token";

    std::atomic<bool> InMaintenance = false;
    std::atomic<bool> RefusesSignIn = false;
    /// Leaves requests for events unanswered.
    std::atomic<bool> Hangs = false;
    std::atomic<int> SignIns = 0;
    std::atomic<int> Batches = 0;

    explicit LoopbackBackend(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        Route("environment", Secret, [this](auto&, auto& answer) {
            answer.body = InMaintenance ? R"({"status": "maintenance"})" : R"({"status": "ready"})";
        });
        Route("sessions", Secret, [this](auto&, auto& answer) { SignIn(answer); });
        Route("events", AccessToken, [this](auto& request, auto&) { Receive(request.body); });
        ComeBack();
    }
    ~LoopbackBackend() { GoAway(); }

    std::string Endpoint(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port);
    }

    std::vector<nlohmann::json> Events() const {
        const std::scoped_lock lock(_lock);
        return _events;
    }

    // Hangs is cleared first because a handler may still be waiting on it in Receive. Assigning an
    // empty jthread then joins the old listener, so the server has stopped listening when this
    // returns.
    void GoAway() {
        Hangs = false;
        _server->stop();
        _listener = {};
    }

    // Port 0 means not bound yet, so the system picks a free one; later calls bind that same port.
    // Listening blocks, hence the thread, and the wait for is_running keeps a request made
    // straight afterwards from being refused.
    void ComeBack() {
        if (_port == 0)
            _port = _server->bind_to_any_port("127.0.0.1");
        else
            _server->bind_to_port("127.0.0.1", _port);
        _listener = std::jthread([this] { _server->listen_after_bind(); });
        Eventually([this] { return _server->is_running(); });
    }

private:
    void Route(const std::string& path, const std::string& bearer, httplib::Server::Handler handler) {
        // Captures by value, since the handler runs long after the references passed to Route are
        // gone.
        _server->Post("/v1/" + path, [=](const httplib::Request& request, httplib::Response& answer) {
            if (request.get_header_value("Authorization") == "Bearer " + bearer)
                handler(request, answer);
            else
                answer.status = 401;
        });
    }

    void SignIn(httplib::Response& answer) {
        if (RefusesSignIn) {
            answer.status = 403;
            answer.body = R"({"error": "device is banned"})";
            return;
        }
        answer.body =
            nlohmann::json{{"sessionId", "session-" + std::to_string(++SignIns)}, {"accessToken", AccessToken}}.dump();
    }

    void Receive(const std::string& batch) {
        // Counted before the wait, so a test can see that a batch has arrived while its answer is
        // still held back.
        ++Batches;
        Eventually([this] { return !Hangs; });
        const std::scoped_lock lock(_lock);
        for (const nlohmann::json& event : nlohmann::json::parse(batch))
            _events.push_back(event);
    }

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    mutable std::mutex _lock;
    std::vector<nlohmann::json> _events;
    std::jthread _listener;
};

} // namespace cinderline
