#pragma once

#include "platform/web/WebRequests.h"

#include <filesystem>
#include <thread>
#include <vector>

namespace cinderline {

/// Gives each request a thread of its own (a run makes one or two), and cancels those still open when it ends.
class HttpWebRequests final : public WebRequests {
public:
    explicit HttpWebRequests(std::filesystem::path certificateFile) : _certificateFile(std::move(certificateFile)) {}

    std::future<std::string> Get(std::string url) override;

private:
    std::filesystem::path _certificateFile;
    std::vector<std::jthread> _transfers;
};

} // namespace cinderline
