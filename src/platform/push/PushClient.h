#pragma once

#include "engine/core/EnumNames.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cinderline {

struct PushNotification {
    std::string Title;
    std::string Body;
    std::optional<std::string> ChannelId;
};

struct PushMessage {
    std::optional<PushNotification> Notification;
    std::string From;
    std::optional<std::string> Link;
    std::vector<std::pair<std::string, std::string>> Data;
};

enum class PushDependencyStatus { Available, UnavailablePermission, UnavailableOther };
CINDERLINE_ENUM_NAMES(PushDependencyStatus, Available, UnavailablePermission, UnavailableOther)

/// Messages sent to this installation. Any callback may run on another thread.
class PushClient {
public:
    struct Handlers {
        std::function<void(const std::string& token)> TokenReceived;
        std::function<void(const PushMessage& message)> MessageReceived;
    };

    /// Shows in the trace of a failure inside any push client.
    static constexpr std::string_view Name = "PushClient";

    virtual ~PushClient() = default;

    virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> checked) = 0;
    virtual void Subscribe(Handlers handlers) = 0;
    /// No callback runs after this, not even that of an open check.
    virtual void Unsubscribe() = 0;
};

} // namespace cinderline
