#pragma once

#include "engine/scene/Singleton.h"
#include "platform/push/PushClient.h"

#include <atomic>

namespace cinderline {

/// Sets up push messaging, and logs what arrives.
class FCMManager final : public Component, public Singleton<FCMManager> {
public:
    void Initialize();
    bool Inited() const { return _inited; }

    void Destroyed() override;

private:
    void OnDependenciesChecked(PushClient& client, PushDependencyStatus status);
    Routine ReportWhenChecked(double began);

    // The push client may answer on a thread of its own.
    std::atomic<bool> _inited = false;
    std::atomic<bool> _wait = false;
};

} // namespace cinderline
