/*
 * Turns each analytics call into one compact JSON object and hands it to a file that takes one
 * object a line. BeginReport opens the object with the time and kind, the caller adds its own
 * members, and EndReport nests the parameters and closes both objects. An activation has no
 * parameters, so it closes its object itself.
 */
#include "platform/FileAnalyticsClient.h"

#include "engine/core/Clock.h"
#include "platform/JsonWriter.h"

namespace cinderline {
namespace {

JsonWriter BeginReport(std::string_view kind) {
    JsonWriter json;
    json.BeginObject().Member("time", UnixMilliseconds(Now())).Member("kind", kind);
    return json;
}

// The result refers to text inside `json`, so the writer must live until that text is used; the
// callers keep it in a local until Append returns.
const std::string& EndReport(JsonWriter& json, const AnalyticsParameters& parameters) {
    json.Key("parameters").BeginObject();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& content) { json.Member(parameter.Key, content); }, parameter.Content);
    return json.EndObject().EndObject().Text();
}

} // namespace

void FileAnalyticsClient::Initialize(std::function<void()> finished) {
    _initialized = true;
    // Runs before Initialize returns and without a test, so `finished` must not be empty.
    finished();
}

void FileAnalyticsClient::ActivateApp() {
    _file.Append(BeginReport("activation").EndObject().Text());
}

void FileAnalyticsClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                      const AnalyticsParameters& parameters) {
    JsonWriter json = BeginReport("event");
    json.Member("name", name);
    if (valueToSum)
        json.Member("valueToSum", *valueToSum);
    _file.Append(EndReport(json, parameters));
}

void FileAnalyticsClient::LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) {
    JsonWriter json = BeginReport("purchase");
    json.Member("amount", amount).Member("currency", currency);
    _file.Append(EndReport(json, parameters));
}

} // namespace cinderline
