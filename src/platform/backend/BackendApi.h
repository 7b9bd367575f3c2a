#pragma once

#include "platform/backend/BackendClient.h"

#include <filesystem>
#include <stop_token>
#include <vector>

namespace cinderline {

/// The backend's three requests, as docs/SERVICES.md describes them. Each blocks until it is answered or `stop` is
/// requested, and throws `BackendError` on failure.
class BackendApi {
public:
    BackendApi(BackendSettings settings, std::filesystem::path certificateFile);

    EnvironmentStatus RequestEnvironment(std::stop_token stop) const;
    /// Returns the session's id. Its access token never leaves this object.
    std::string SignIn(const std::string& deviceUid, std::stop_token stop);
    void SendEvents(const std::vector<std::string>& events, std::stop_token stop) const;

private:
    std::string Post(std::string_view path, std::string body, const std::string& bearer, std::stop_token stop) const;

    BackendSettings _settings;
    std::filesystem::path _certificateFile;
    std::string _accessToken;
};

} // namespace cinderline
