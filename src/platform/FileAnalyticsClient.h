/*
 * Declares an analytics client that keeps its reports on this machine, passing them to a
 * JsonLinesFile that rotates itself and holds back lines it could not write.
 */
#pragma once

#include "platform/AnalyticsClient.h"
#include "platform/JsonLinesFile.h"

namespace cinderline {

/// Appends each report to the data folder's analytics.jsonl.
class FileAnalyticsClient final : public AnalyticsClient {
public:
    explicit FileAnalyticsClient(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl") {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> finished) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;
    void LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) override;

private:
    JsonLinesFile _file;
    // Read by IsInitialized alone: the logging methods write their reports whether or not it is
    // set.
    bool _initialized = false;
};

} // namespace cinderline
