#pragma once

#include "engine/core/EnumNames.h"

#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cinderline {

/// The backend refused a request or could not be reached. Never a crash of the game.
class BackendError : public std::runtime_error {
public:
    /// How the full text of every such error begins.
    static constexpr std::string_view Name = "BackendError";

    /// `code` is the answer's HTTP status, or 0 when there was no answer.
    BackendError(int code, std::string message)
        : std::runtime_error(std::string(Name) + " " + std::to_string(code) + ": " + message), _code(code),
          _message(std::move(message)) {}

    int Code() const { return _code; }
    const std::string& Message() const { return _message; }

private:
    int _code;
    std::string _message;
};

struct BackendSettings {
    std::string SecretKey;
    std::string TitleId;
    std::string ClientVersion;
    std::string PlatformName;
    /// Empty for the client's own default.
    std::string Endpoint;
};

enum class BackendState { Offline, Online };
CINDERLINE_ENUM_NAMES(BackendState, Offline, Online)
enum class EnvironmentStatus { Unknown, Ready, Maintenance };
enum class BackendLogType { Message, Information, Warning, Error };
CINDERLINE_ENUM_NAMES(BackendLogType, Message, Information, Warning, Error)

/// One connection to the game backend. No call waits for the network; a future fails with a `BackendError`.
/// The client is online from a successful sign-in until a request fails, and stays offline until the next sign-in.
class BackendClient {
public:
    /// Both may be called on any thread, and must not call back into the client.
    using StateCallback = std::function<void(BackendState state, bool suspended)>;
    using LogSink = std::function<void(BackendLogType type, std::string_view category, std::string_view description)>;

    virtual ~BackendClient() = default;

    /// An empty callback unsubscribes.
    virtual void SetStateCallback(StateCallback callback) = 0;
    virtual BackendState State() const = 0;

    virtual std::future<void> RegisterFactsService() = 0;
    virtual std::future<EnvironmentStatus> RequestEnvironment() = 0;
    /// Answers with the session's id, which names the session but gives no access to it.
    virtual std::future<std::string> SignInByDevice(std::string deviceUid) = 0;
    /// Events are delivered in the order given.
    virtual void AddTelemetryEvent(std::string_view json) = 0;
    virtual void SetInBackground(bool inBackground) = 0;
    /// Makes a last try at delivering, and always ends within a fraction of a second.
    virtual std::future<void> Dispose() = 0;
};

class BackendClientFactory {
public:
    virtual ~BackendClientFactory() = default;

    virtual std::unique_ptr<BackendClient> Create(BackendSettings settings, BackendClient::LogSink log) = 0;
};

} // namespace cinderline
