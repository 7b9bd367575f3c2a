#pragma once

#include "platform/push/PushClient.h"

#include <filesystem>

namespace cinderline {

/// Push messages as files: each push/inbox/*.json in the data folder is delivered once, in order of name.
class InboxPushClient final : public PushClient {
public:
    explicit InboxPushClient(const std::filesystem::path& dataFolder) : _folder(dataFolder / "push") {}

    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> checked) override;
    void Subscribe(Handlers handlers) override;
    void Unsubscribe() override { _handlers.reset(); }

    /// Delivers the token after a subscription, and whatever lies in the inbox.
    void Poll();

private:
    std::filesystem::path Inbox() const { return _folder / "inbox"; }
    void Deliver(const std::filesystem::path& file) const;

    std::filesystem::path _folder;
    std::optional<Handlers> _handlers;
    bool _tokenDelivered = false;
};

} // namespace cinderline
