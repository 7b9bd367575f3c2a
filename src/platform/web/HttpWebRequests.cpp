/*
 * Runs each GET on its own thread and passes the body, or the exception, through a future.
 */
#include "platform/web/HttpWebRequests.h"

#include "platform/web/Http.h"

namespace cinderline {

std::future<std::string> HttpWebRequests::Get(std::string url) {
    HttpRequest request{.Url = std::move(url), .CertificateFile = _certificateFile};
    std::packaged_task<std::string(std::stop_token)> transfer([request = std::move(request)](std::stop_token stop) {
        HttpResponse response = SendHttpRequest(request, std::move(stop));
        if (!response.Succeeded())
            throw WebRequestError("HTTP status " + std::to_string(response.Status));
        return std::move(response.Body);
    });
    auto answer = transfer.get_future();
    // jthread supplies the stop token to the task. Its destructor requests a stop and joins, which
    // cancels an open transfer.
    _transfers.emplace_back(std::move(transfer));
    return answer;
}

} // namespace cinderline
