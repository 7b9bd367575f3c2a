/*
 * Turns JSON files in an inbox folder into push messages for the subscribed handlers. The work
 * happens in Poll, on its caller's thread: it hands over the stored token once per subscription,
 * then gives each file to Deliver, which renames, parses and reports it. Before a subscription
 * Poll returns at once and the files stay where they are.
 */
#include "platform/push/InboxPushClient.h"

#include "engine/core/EngineLog.h"
#include "platform/Files.h"
#include "platform/StoredIdentifier.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace cinderline {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

// An absent member gives nullopt, but one that is present and not a string, null included, makes
// get throw.
std::optional<std::string> OptionalText(const Json& object, const char* name) {
    return object.contains(name) ? std::optional(object[name].get<std::string>()) : std::nullopt;
}

PushMessage ParseMessage(const std::string& text) {
    const Json fields = Json::parse(text);
    PushMessage message;
    message.From = fields.value("from", "");
    message.Link = OptionalText(fields, "link");
    if (fields.contains("notification")) {
        const Json& shown = fields["notification"];
        message.Notification = {shown.value("title", ""), shown.value("body", ""), OptionalText(shown, "channelId")};
    }
    if (fields.contains("data")) {
        // Values must be strings: {"level": 3} throws, and the whole message is rejected with it.
        for (const auto& [key, value] : fields["data"].items())
            message.Data.emplace_back(key, value.get<std::string>());
    }
    return message;
}

} // namespace

void InboxPushClient::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> checked) {
    std::error_code error;
    fs::create_directories(Inbox(), error);
    // A folder that already exists sets no error, so repeated checks report Available.
    if (error == std::errc::permission_denied)
        checked(PushDependencyStatus::UnavailablePermission);
    else
        checked(error ? PushDependencyStatus::UnavailableOther : PushDependencyStatus::Available);
}

void InboxPushClient::Subscribe(Handlers handlers) {
    _handlers = std::move(handlers);
    _tokenDelivered = false;
}

void InboxPushClient::Poll() {
    if (!_handlers)
        return;
    if (!std::exchange(_tokenDelivered, true))
        _handlers->TokenReceived(StoredIdentifier(_folder / "token"));

    // Directory order is unspecified, so the set sorts the paths. Collecting first also keeps the
    // renames in Deliver out of the iteration.
    std::set<fs::path> files;
    std::error_code noInbox;
    for (const fs::directory_entry& entry : fs::directory_iterator(Inbox(), noInbox)) {
        if (entry.path().extension() == ".json")
            files.insert(entry.path());
    }
    for (const fs::path& file : files)
        Deliver(file);
}

void InboxPushClient::Deliver(const fs::path& file) const {
    // Taken out of the inbox first: a file that cannot be moved would be delivered again and again.
    const fs::path taken = fs::path(file) += ".rejected";
    std::error_code stuck;
    fs::rename(file, taken, stuck);
    if (stuck)
        return;
    try {
        _handlers->MessageReceived(ParseMessage(ReadWholeFile(taken).value_or("")));
        // Reached only when parsing and the handler succeed; otherwise the file stays as, say,
        // a.json.rejected, whose extension Poll passes over.
        fs::remove(taken);
    } catch (const std::exception& error) {
        EngineLog::Warning(fmt::format("{}: not a push message: {}", file.string(), error.what()));
    }
}

} // namespace cinderline
