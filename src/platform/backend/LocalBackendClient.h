#pragma once

#include "platform/JsonLinesFile.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendStatus.h"

namespace cinderline {

/// The backend when there is no server: answers at once, and appends each event to the data folder's telemetry.jsonl.
class LocalBackendClient final : public BackendClient {
public:
    explicit LocalBackendClient(const std::filesystem::path& dataFolder) : _file(dataFolder / "telemetry.jsonl") {}

    void SetStateCallback(StateCallback callback) override { _status.Subscribe(std::move(callback)); }
    BackendState State() const override { return _status.State(); }
    std::future<void> RegisterFactsService() override;
    std::future<EnvironmentStatus> RequestEnvironment() override;
    std::future<std::string> SignInByDevice(std::string deviceUid) override;
    void AddTelemetryEvent(std::string_view json) override { _file.Append(json); }
    void SetInBackground(bool inBackground) override { _status.SetSuspended(inBackground); }
    std::future<void> Dispose() override;

private:
    JsonLinesFile _file;
    BackendStatus _status;
};

} // namespace cinderline
