#pragma once

#include <string>

namespace cinderline {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Hands the address to the user's browser or mail program without waiting for it. A failure is logged.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace cinderline
