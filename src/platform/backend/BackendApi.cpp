/*
 * Turns each backend request into an HTTP request with a JSON body, and its answer into a value or
 * a `BackendError`. The environment and sign-in requests carry the secret from the settings, while
 * events carry the access token that `SignIn` stored. So `SignIn` has to succeed before
 * `SendEvents`. Nothing here locks, so `SignIn` must not overlap another call.
 */
#include "platform/backend/BackendApi.h"

#include "platform/JsonWriter.h"
#include "platform/web/Http.h"
#include "platform/web/WebRequests.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace cinderline {
namespace {

constexpr int NoAnswer = 0;

/// Empty unless the answer is a JSON object with such a text.
std::string TextMember(const std::string& answer, const char* name) {
    // With exceptions off, broken text parses to a discarded value, in which `find` finds nothing.
    // So `{"status":5}` and an empty body both give an empty text here.
    const auto members = nlohmann::json::parse(answer, nullptr, false);
    const auto member = members.find(name);
    return member != members.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// The object is left open so that the caller can add members of its own before `EndObject`.
JsonWriter BeginIntroduction(const BackendSettings& settings) {
    JsonWriter json;
    json.BeginObject()
        .Member("titleId", settings.TitleId)
        .Member("clientVersion", settings.ClientVersion)
        .Member("platform", settings.PlatformName);
    return json;
}

} // namespace

BackendApi::BackendApi(BackendSettings settings, std::filesystem::path certificateFile)
    : _settings(std::move(settings)), _certificateFile(std::move(certificateFile)) {
    // `Post` puts its own slash before `v1`, so one at the end is dropped: `host/` becomes `host`,
    // and then `host/v1/events`.
    if (_settings.Endpoint.ends_with('/'))
        _settings.Endpoint.pop_back();
}

EnvironmentStatus BackendApi::RequestEnvironment(std::stop_token stop) const {
    const std::string body = BeginIntroduction(_settings).EndObject().Text();
    const std::string status = TextMember(Post("environment", body, _settings.SecretKey, stop), "status");
    if (status == "ready")
        return EnvironmentStatus::Ready;
    // A missing or unfamiliar status counts as unknown and does not throw.
    return status == "maintenance" ? EnvironmentStatus::Maintenance : EnvironmentStatus::Unknown;
}

std::string BackendApi::SignIn(const std::string& deviceUid, std::stop_token stop) {
    const std::string body = BeginIntroduction(_settings).Member("deviceUid", deviceUid).EndObject().Text();
    const std::string answer = Post("sessions", body, _settings.SecretKey, stop);
    std::string sessionId = TextMember(answer, "sessionId");
    _accessToken = TextMember(answer, "accessToken");
    // An answer without both texts gets the code for no answer, although its HTTP status was a
    // success.
    if (sessionId.empty() || _accessToken.empty())
        throw BackendError(NoAnswer, "the answer lacks a sessionId or an accessToken");
    return sessionId;
}

void BackendApi::SendEvents(const std::vector<std::string>& events, std::stop_token stop) const {
    // The events are JSON texts already, so `{"a":1}` and `{"b":2}` are joined into
    // `[{"a":1},{"b":2}]`.
    Post("events", fmt::format("[{}]", fmt::join(events, ",")), _accessToken, stop);
}

std::string BackendApi::Post(std::string_view path, std::string body, const std::string& bearer,
                             std::stop_token stop) const {
    try {
        HttpResponse response = SendHttpRequest({.Url = fmt::format("{}/v1/{}", _settings.Endpoint, path),
                                                 .JsonBody = std::move(body),
                                                 .BearerToken = bearer,
                                                 .CertificateFile = _certificateFile},
                                                std::move(stop));
        if (response.Succeeded())
            return std::move(response.Body);
        const std::string reason = TextMember(response.Body, "error");
        // This passes the handler below, which takes only `WebRequestError`, so the HTTP status
        // reaches the caller.
        throw BackendError(response.Status, reason.empty() ? "the request was refused" : reason);
    } catch (const WebRequestError& error) {
        throw BackendError(NoAnswer, error.what());
    }
}

} // namespace cinderline
