#pragma once

#include "services/telemetry/BattleStats.h"
#include "services/telemetry/DeviceInfo.h"
#include "services/telemetry/TrainStats.h"

#include <cstdint>
#include <variant>

namespace cinderline {

/// One telemetry event. The names and the order of its fields are the wire format.
struct BIEvent {
    struct Context {
        std::string Key;
        std::variant<std::nullptr_t, int, float, double, std::string, DeviceInfo, TrainStats, BattleStats> Content;
    };

    /// Fixes the id, the time and what is known of the device.
    explicit BIEvent(std::string_view eventName, std::vector<Context> contexts = {});

    /// Fills in what depends on the player and the session, as it stands when the event is handed over.
    void Stamp(const std::optional<std::string>& kernelSessionUid);
    std::string GetJson() const;

    std::string eventUid;
    std::optional<std::string> titleId;
    std::optional<std::string> gameLaunchUid;
    std::int64_t time = 0;
    std::optional<std::string> playerUid;
    std::string deviceUid;
    std::int64_t registered = 0;
    std::string appVersion;
    std::string platformVersion;
    std::optional<std::string> playerSessionUid;
    std::optional<std::string> playerName;
    int totalPlayTime = 0;
    int totalBattles = 0;
    float totalPurchasesAmount = 0;
    std::optional<std::string> playerCategory;
    int userTimezone = 0;
    int isDeveloper = 0;
    std::string type;
    std::vector<Context> standartContexts;
};

} // namespace cinderline
