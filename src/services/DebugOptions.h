#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

namespace cinderline {

class DebugSwitch {
public:
    Event<bool> Changed;

    bool IsOn() const { return _on; }
    void Set(bool on) {
        _on = on;
        Changed(on);
    }

private:
    bool _on = false;
};

/// The switches and the button that the debug-options panel shows. The panel reads them whenever it draws.
class DebugOptions final : public Component, public Singleton<DebugOptions> {
public:
    static constexpr int SaveLogsFunction = 7;

    static DebugOptions& Current() { return Instance(); }

    /// Raised with the number of the button pressed.
    Event<int> Function;
    DebugSwitch ShowStorageLog;
    DebugSwitch ShowSoundLog;
    DebugSwitch ShowCelvoLog;
    DebugSwitch ShowFBLog;

    void Function7() const { Function(SaveLogsFunction); }

    void Create() override { OnStartup(); }
    void Destroyed() override;

private:
    void OnStartup();
};

} // namespace cinderline
