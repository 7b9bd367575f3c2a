#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

namespace cinderline {

struct HttpRequest {
    std::string Url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> JsonBody = {};
    std::string BearerToken = {};
    /// Authorities to trust; empty for the system's.
    std::filesystem::path CertificateFile = {};
};

struct HttpResponse {
    int Status = 0;
    std::string Body;

    bool Succeeded() const { return Status >= 200 && Status < 300; }
};

/// Blocks, so it belongs on a worker thread, but returns at once when `stop` is requested. Certificates are verified
/// and redirects are not followed. Throws `WebRequestError` when no answer arrives.
HttpResponse SendHttpRequest(const HttpRequest& request, std::stop_token stop);

} // namespace cinderline
