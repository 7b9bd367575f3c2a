/*
 * Fills the debug panel with one toggle per log category and a button that saves the logs. The
 * entries act directly on this component's switches, whose Changed event passes the new state to
 * listeners.
 */
#include "services/DebugOptions.h"

#include "engine/content/ComponentType.h"
#include "platform/DebugPanel.h"
#include "services/DebugManager.h"

namespace cinderline {
namespace {

DebugPanel::Entry SwitchEntry(std::string label, DebugSwitch& control) {
    return {.Category = "Debug options",
            .Label = std::move(label),
            .Press = [&control] { control.Set(!control.IsOn()); },
            .IsOn = [&control] { return control.IsOn(); }};
}

} // namespace

CINDERLINE_COMPONENT(DebugOptions);

void DebugOptions::OnStartup() {
    Provided<DebugPanel>().SetEntries({
        SwitchEntry("Show storage logs", ShowStorageLog),
        SwitchEntry("Show sound logs", ShowSoundLog),
        SwitchEntry("Show celvo logs", ShowCelvoLog),
        SwitchEntry("Show Facebook logs", ShowFBLog),
        {.Category = "Debug functions", .Label = "Save logs", .Press = [this] { Function7(); }},
    });
}

void DebugOptions::Destroyed() {
    // The entries refer to this component and its switches, so they must leave the panel before it
    // goes.
    Provided<DebugPanel>().SetEntries({});
    DebugManager::Clear();
}

} // namespace cinderline
