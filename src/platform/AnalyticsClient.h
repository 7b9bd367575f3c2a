#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cinderline {

struct AnalyticsParameter {
    std::string_view Key;
    std::variant<std::string, int, float, double> Content;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    /// True once an initialisation has succeeded.
    virtual bool IsInitialized() const = 0;
    /// `finished` runs on the main thread, whether or not it succeeded.
    virtual void Initialize(std::function<void()> finished) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) = 0;
};

} // namespace cinderline
