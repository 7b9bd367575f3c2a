/*
 * Checks that push messaging can run on the device, subscribes if so, and writes incoming tokens
 * and messages to the log. The client's answer sets two atomic flags, and a routine polling once
 * per frame reports the result as a loading step, whether good or bad.
 */
#include "services/FCMManager.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

/// Whoever has the token can send to this device, so the log shows only its end.
constexpr std::size_t ShownTokenCharacters = 4;

void OnTokenReceived(const std::string& token) {
    // The min keeps the unsigned subtraction from wrapping on a token shorter than four
    // characters. A token of 10 gives 6 stars and its last 4 characters.
    const std::size_t hidden = token.size() - std::min(token.size(), ShownTokenCharacters);
    DebugManager::LogMessage(Log::FCM,
                             "Received Registration Token: " + std::string(hidden, '*') + token.substr(hidden));
}

void OnMessageReceived(const PushMessage& message) {
    std::string line = "Received a new message.";
    // Parts that a message lacks are left out of the line.
    if (const auto& shown = message.Notification) {
        line += fmt::format(" Title: '{}'. Body: '{}'.", shown->Title, shown->Body);
        if (shown->ChannelId)
            line += fmt::format(" Android channel_id: {}.", *shown->ChannelId);
    }
    if (!message.From.empty())
        line += fmt::format(" From: {}.", message.From);
    if (message.Link)
        line += fmt::format(" Link: {}.", *message.Link);
    if (!message.Data.empty())
        line += " Data:";
    for (const auto& [key, value] : message.Data)
        line += fmt::format("  {}: {}", key, value);
    DebugManager::LogMessage(Log::FCM, line);
}

} // namespace

CINDERLINE_COMPONENT(FCMManager);

void FCMManager::Initialize() {
    const double began = RealTime();
    // Both flags are set before the check starts, since the answer may come at any time afterwards
    // and must not be overwritten.
    _inited = false;
    _wait = true;
    PushClient& client = Provided<PushClient>();
    client.CheckAndFixDependencies(
        [this, &client](PushDependencyStatus status) { OnDependenciesChecked(client, status); });
    StartRoutine(ReportWhenChecked(began));
}

void FCMManager::OnDependenciesChecked(PushClient& client, PushDependencyStatus status) {
    if (status == PushDependencyStatus::Available) {
        _inited = true;
        client.Subscribe({.TokenReceived = OnTokenReceived, .MessageReceived = OnMessageReceived});
    } else {
        DebugManager::LogMessage(Log::FCM, "Error: Could not resolve all Firebase dependencies: " + NameOf(status));
    }
    // Cleared last, so that the routine waiting on it reads the final value of _inited.
    _wait = false;
}

Routine FCMManager::ReportWhenChecked(double began) {
    while (_wait)
        co_await NextFrame{};
    CelvoManager::Instance().SendLoadingStep(LoadingStep::Firebase, _inited, began);
}

void FCMManager::Destroyed() {
    // After a failed check, or with no Initialize at all, both flags are false and there is no
    // subscription to drop.
    if (_inited || _wait)
        Provided<PushClient>().Unsubscribe();
}

} // namespace cinderline
