/*
 * Answers backend requests within the process, with futures from `Answered`; sign-in and disposal
 * only switch the state.
 */
#include "platform/backend/LocalBackendClient.h"

#include "engine/core/Random.h"
#include "platform/Futures.h"

namespace cinderline {

std::future<void> LocalBackendClient::RegisterFactsService() {
    return Answered();
}

std::future<EnvironmentStatus> LocalBackendClient::RequestEnvironment() {
    return Answered<EnvironmentStatus>(EnvironmentStatus::Ready);
}

// The device plays no part: each sign-in gets a new id, and the state is online before the caller
// has it.
std::future<std::string> LocalBackendClient::SignInByDevice(std::string) {
    _status.SetState(BackendState::Online);
    return Answered<std::string>(NewGuid());
}

std::future<void> LocalBackendClient::Dispose() {
    _status.SetState(BackendState::Offline);
    return Answered();
}

} // namespace cinderline
