/*
 * Chooses the backend client after overriding the endpoint and the secret separately, so a user's
 * endpoint alone still goes with the game's secret.
 */
#include "platform/backend/DesktopBackendFactory.h"

#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/LocalBackendClient.h"

namespace cinderline {

std::unique_ptr<BackendClient> DesktopBackendFactory::Create(BackendSettings settings, BackendClient::LogSink log) {
    if (!_user.backendEndpoint.empty())
        settings.Endpoint = _user.backendEndpoint;
    if (!_user.backendSecret.empty())
        settings.SecretKey = _user.backendSecret;
    // Checked after the override, so a user's endpoint brings in the HTTP client even when the
    // game has none.
    if (settings.Endpoint.empty())
        return std::make_unique<LocalBackendClient>(_dataFolder);
    return std::make_unique<HttpBackendClient>(std::move(settings), _user.certificateFile, std::move(log));
}

} // namespace cinderline
