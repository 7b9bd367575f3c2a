#pragma once

#include <future>
#include <stdexcept>
#include <string>

namespace cinderline {

struct WebRequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WebRequests {
public:
    virtual ~WebRequests() = default;

    /// The answer's text. The future fails with a `WebRequestError`, and may be dropped at any time.
    virtual std::future<std::string> Get(std::string url) = 0;
};

} // namespace cinderline
