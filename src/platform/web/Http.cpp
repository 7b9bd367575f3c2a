/*
 * Sends one HTTP request through libcurl and blocks until it has an answer, fails or is stopped.
 * SendHttpRequest owns the handles, Configure sets the options, Perform drives the transfer and
 * CollectAnswer fills the response body meanwhile. A failed or stopped transfer throws, while an
 * HTTP error status comes back as an ordinary response.
 */
#include "platform/web/Http.h"

#include "platform/web/WebRequests.h"

#include <curl/curl.h>

#include <memory>

namespace cinderline {
namespace {

constexpr long ConnectTimeoutSeconds = 5;
constexpr long RequestTimeoutSeconds = 15;
constexpr int PollMilliseconds = 1000;
constexpr std::size_t MaxAnswerBytes = 1 << 20;

template <auto Release>
struct Releaser {
    // unique_ptr skips this call for a null handle, so a failed init needs no cleanup of its own.
    void operator()(auto* handle) const { Release(handle); }
};
using Transfer = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Driver = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using Headers = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

// curl passes 1 as the element size, so count is the number of bytes. Returning a different number
// makes curl fail the transfer: an answer of 1048576 bytes passes, one byte more does not.
std::size_t CollectAnswer(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    answer.append(bytes, count);
    return answer.size() <= MaxAnswerBytes ? count : 0;
}

void Configure(CURL* transfer, const HttpRequest& request) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, RequestTimeoutSeconds);
    // Keeps curl from using signals for its timeouts, which would be unsafe with transfers on
    // several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, a cancelled transfer still waits for its name lookup.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    if (!request.CertificateFile.empty())
        curl_easy_setopt(transfer, CURLOPT_CAINFO, request.CertificateFile.c_str());
    // Setting this turns the request into a POST. curl keeps the pointer without copying the text,
    // so the request must outlive the transfer.
    if (request.JsonBody)
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.JsonBody->c_str());
    if (request.BearerToken.find_first_of("\r\n") != std::string::npos)
        throw WebRequestError("the access token holds a line break");
    if (!request.BearerToken.empty()) {
        curl_easy_setopt(transfer, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(transfer, CURLOPT_XOAUTH2_BEARER, request.BearerToken.c_str());
    }
}

/// Goes through curl's multi interface because only its wait can be woken from another thread.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Driver driver(curl_multi_init());
    if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK)
        return CURLE_FAILED_INIT;
    // Declared after the driver and so destroyed before it; the destructor waits for a callback
    // that is running, so the wakeup never reaches a freed driver.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(driver.get(), nullptr, 0, PollMilliseconds, nullptr);

    // No message means that the loop ended before the transfer did, by a stop or a curl error. The
    // result is copied before the handle is removed, because removal invalidates the message.
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(driver.get(), &queued);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

} // namespace

HttpResponse SendHttpRequest(const HttpRequest& request, std::stop_token stop) {
    // A function-local static runs the global setup once, even when several threads send their
    // first request together.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Transfer transfer(setUp == CURLE_OK ? curl_easy_init() : nullptr);
    if (!transfer)
        throw WebRequestError(curl_easy_strerror(CURLE_FAILED_INIT));

    HttpResponse response;
    // curl does not copy the list, so it has to stay in scope until Perform has returned.
    const Headers headers(request.JsonBody ? curl_slist_append(nullptr, "Content-Type: application/json") : nullptr);
    Configure(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, CollectAnswer);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.Body);
    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK)
        throw WebRequestError(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    return response;
}

} // namespace cinderline
