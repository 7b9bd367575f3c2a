/*
 * Declares a development component that holds handles to a range of widgets, keeps the small state
 * needed to exercise them, and collects engine log messages. Log entries arrive through a
 * subscription that appends them to a list under a mutex. Whatever reads or empties that list has
 * to hold the same mutex.
 */
#pragma once

#include "data/records/CurrencyData.h"
#include "engine/content/Template.h"
#include "engine/core/EngineLog.h"
#include "engine/widgets/Toggle.h"
#include "ui/controls/UIFixedJoystick.h"
#include "ui/dev/UIConsole.h"
#include "ui/widgets/UICooldownButton.h"
#include "ui/widgets/UIPricePanel.h"
#include "ui/widgets/UIStat.h"
#include "world/visuals/ParticleVisual.h"

#include <mutex>

namespace cinderline {

/// The developers' bench: puts the widgets that the game itself has no use for within reach, and shows in its console
/// what they report, together with everything the engine logs.
class UIWorkbench final : public Component {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Update() override;

private:
    void ShowStat();
    void ShowPrice();
    void LightFlare();
    static void ShowInput(UIStat& readout, const UIJoystick& stick);

    Handle<UIConsole> _console;
    Handle<UIStat> _stat;
    Handle<Button> _statDown;
    Handle<Button> _statUp;
    float _statValue = 50;
    float _statStep = 25;
    Handle<UIPricePanel> _price;
    Handle<Button> _nextPrice;
    Handle<Toggle> _priceShown;
    std::vector<CurrencyData> _prices;
    std::size_t _priceIndex = 0;
    Handle<UICooldownButton> _cooldown;
    Handle<UIJoystick> _stick;
    Handle<UIStat> _stickReadout;
    Handle<UIFixedJoystick> _fixedStick;
    Handle<UIStat> _fixedStickReadout;
    Handle<ParticleVisual> _blast;
    Handle<Button> _blastButton;
    TemplateRef _flare;
    Handle<Node> _flareRoot;
    Handle<Button> _flareButton;
    int _flaresLit = 0;

    std::mutex _logLock;
    std::vector<std::string> _logged;
    // Has to stay declared after the lock and the list: members are built in declaration order and
    // destroyed in reverse, so both exist before the handler can run and both outlast the
    // subscription. Just the message text of an entry is kept.
    EngineLog::Subscription _log{[this](const LogEntry& entry) {
        const std::scoped_lock lock(_logLock);
        _logged.push_back(entry.Message);
    }};
};

} // namespace cinderline
