#pragma once

#include "platform/LocalSettings.h"
#include "platform/backend/BackendClient.h"

namespace cinderline {

/// Makes the HTTP client when there is an endpoint and the local one when there is none. The user's endpoint and
/// secret hold over the game's.
class DesktopBackendFactory final : public BackendClientFactory {
public:
    DesktopBackendFactory(std::filesystem::path dataFolder, const LocalSettings& user)
        : _dataFolder(std::move(dataFolder)), _user(user) {}

    std::unique_ptr<BackendClient> Create(BackendSettings settings, BackendClient::LogSink log) override;

private:
    std::filesystem::path _dataFolder;
    const LocalSettings& _user;
};

} // namespace cinderline
