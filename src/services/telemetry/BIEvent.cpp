/*
 * Builds one telemetry event and writes it as JSON. The constructor fixes what belongs to the
 * moment of the event, and Stamp later adds the player and session fields, which stay at their
 * defaults until then. Stamp therefore has to come before GetJson, which only reads the fields and
 * puts the contexts into a nested object in the order they were given.
 */
#include "services/telemetry/BIEvent.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/ConfigData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/DeviceInformation.h"
#include "platform/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>

namespace cinderline {
namespace {

// Rounds as a double and narrows to float last: 4.987 becomes 498.7, then 499, then 4.99. With the
// default rounding mode an exact half goes to the even cent.
float RoundedToCents(double amount) {
    constexpr double CentsPerUnit = 100;
    return static_cast<float>(std::nearbyint(amount * CentsPerUnit) / CentsPerUnit);
}

// Types with a Write method, such as BattleStats, write themselves; the rest are written as plain
// values. The choice is made at compile time for each alternative of the variant.
template <class Content>
void WriteContent(JsonWriter& json, const Content& content) {
    if constexpr (requires { content.Write(json); })
        content.Write(json);
    else
        json.Write(content);
}

} // namespace

// The name is wrapped to form the type, so "Start" gives "ClientStartBiEvent".
BIEvent::BIEvent(std::string_view eventName, std::vector<Context> contexts)
    : eventUid(NewGuid()), time(UnixMilliseconds(Now())), type(fmt::format("Client{}BiEvent", eventName)),
      standartContexts(std::move(contexts)) {
    const DeviceFacts& device = Provided<DeviceInformation>().Facts();
    deviceUid = device.UniqueIdentifier;
    platformVersion = device.OperatingSystem;
    userTimezone = device.BaseUtcOffsetSeconds;

    const AppInformation& app = Provided<AppInformation>();
    appVersion = app.Version;
    isDeveloper = app.IsDevelopmentBuild ? 1 : 0;
}

void BIEvent::Stamp(const std::optional<std::string>& kernelSessionUid) {
    const Player& player = StorageManager::Player();
    playerSessionUid = kernelSessionUid;
    // Without a config titleId keeps what it had, which is no value on a fresh event.
    if (const ConfigData* config = LoadManager::Config())
        titleId = config->celvoTitleId;
    gameLaunchUid = StorageManager::SessionUid();
    playerUid = player.Uid();
    registered = player.GetFirstLaunchTime();
    playerName = player.PlayerName;
    totalPlayTime = player.TotalGameTime();
    totalBattles = player.TotalBattles();
    totalPurchasesAmount = RoundedToCents(player.TotalPurchasesAmount);
    playerCategory = NameOf(player.PlayerCategory());
}

std::string BIEvent::GetJson() const {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject()
        .Member("eventUid", eventUid)
        .Member("titleId", titleId)
        .Member("gameLaunchUid", gameLaunchUid)
        .Member("time", time)
        .Member("playerUid", playerUid)
        .Member("deviceUid", deviceUid)
        .Member("registered", registered)
        .Member("appVersion", appVersion)
        .Member("platformVersion", platformVersion)
        .Member("playerSessionUid", playerSessionUid)
        .Member("playerName", playerName)
        .Member("totalPlayTime", totalPlayTime)
        .Member("totalBattles", totalBattles)
        .Member("totalPurchasesAmount", totalPurchasesAmount)
        .Member("playerCategory", playerCategory)
        .Member("userTimezone", userTimezone)
        .Member("isDeveloper", isDeveloper)
        .Member("type", type);
    json.Key("standartContexts").BeginObject();
    // The key has to be written first, since WriteContent supplies only the value that belongs to
    // it.
    for (const Context& context : standartContexts)
        std::visit([&](const auto& content) { WriteContent(json.Key(context.Key), content); }, context.Content);
    // The first EndObject closes the contexts, the second the event.
    return json.EndObject().EndObject().Text();
}

} // namespace cinderline
