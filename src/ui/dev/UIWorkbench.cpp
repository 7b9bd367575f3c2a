/*
 * Wires a set of widgets to small actions so that each can be tried by hand. Clicks change a
 * stored value and redraw its widget, or write to the engine log. `Update` moves waiting log lines
 * to the console and shows both sticks' input.
 */
#include "ui/dev/UIWorkbench.h"

#include "engine/content/ComponentType.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIWorkbench);

void UIWorkbench::Describe(Fields& fields) {
    fields.Required("Console", _console);
    fields.Required("Stat", _stat);
    fields.Required("StatDown", _statDown);
    fields.Required("StatUp", _statUp);
    fields("StatValue", _statValue);
    fields("StatStep", _statStep);
    fields.Required("Price", _price);
    fields.Required("NextPrice", _nextPrice);
    fields.Required("PriceShown", _priceShown);
    fields.Required("Prices", _prices);
    // An empty list would make the next-price button take a remainder by zero and `ShowPrice`
    // throw.
    if (_prices.empty())
        fields.Fail("Prices", "needs at least one price");
    fields.Required("Cooldown", _cooldown);
    fields.Required("Stick", _stick);
    fields.Required("StickReadout", _stickReadout);
    fields.Required("FixedStick", _fixedStick);
    fields.Required("FixedStickReadout", _fixedStickReadout);
    fields.Required("Blast", _blast);
    fields.Required("BlastButton", _blastButton);
    fields.Required("Flare", _flare);
    fields.Required("FlareRoot", _flareRoot);
    fields.Required("FlareButton", _flareButton);
}

void UIWorkbench::Create() {
    _statDown->OnClick.Add(this, [this] {
        _statValue -= _statStep;
        ShowStat();
    });
    _statUp->OnClick.Add(this, [this] {
        _statValue += _statStep;
        ShowStat();
    });
    _nextPrice->OnClick.Add(this, [this] {
        // Wraps round: three prices give 0, 1, 2, then 0 again.
        _priceIndex = (_priceIndex + 1) % _prices.size();
        ShowPrice();
    });
    _priceShown->OnValueChanged.Add(this, [this](bool shown) { _price->SetEnabled(shown); });
    _cooldown->Button->OnClick.Add(this, [] { EngineLog::Info("Cooldown button: resting"); });
    _fixedStick->OnDown.Add(this, [] { EngineLog::Info("Fixed joystick: pressed"); });
    _fixedStick->OnUp.Add(this, [] { EngineLog::Info("Fixed joystick: let go"); });
    _blastButton->OnClick.Add(this, [this] { _blast->SetVisible(true); });
    _flareButton->OnClick.Add(this, &UIWorkbench::LightFlare);
    ShowStat();
    ShowPrice();
    EngineLog::Info("What the widgets report, and all the engine logs, shows here.");
}

void UIWorkbench::Update() {
    std::vector<std::string> lines;
    {
        // The lock covers only the swap, so a thread waiting to log is not held up while text
        // widgets are built.
        const std::scoped_lock lock(_logLock);
        lines.swap(_logged);
    }
    for (const std::string& line : lines)
        _console->AddText(line);
    ShowInput(*_stickReadout, *_stick);
    ShowInput(*_fixedStickReadout, *_fixedStick);
}

void UIWorkbench::ShowStat() {
    _stat->SetStat("Armor", _statValue);
}

void UIWorkbench::ShowPrice() {
    _price->SetPrice(_prices.at(_priceIndex));
}

void UIWorkbench::LightFlare() {
    Node& flare = Instantiate(_flare, *_flareRoot);
    constexpr float Spacing = 60;
    constexpr int Places = 5;
    // Flares take five places in turn, at 0, 60, 120, 180 and 240. The sixth starts at 0 again.
    flare.SetLocalPosition({Spacing * static_cast<float>(_flaresLit++ % Places), 0});
    // Counts the nodes under the root now, including the new one, whereas `_flaresLit` only grows.
    EngineLog::Info(fmt::format("Flares burning: {}", _flareRoot->Children().size()));
}

void UIWorkbench::ShowInput(UIStat& readout, const UIJoystick& stick) {
    // The forced sign and two decimals keep the text steady: 0.5 and -1 read "+0.50, -1.00".
    readout.SetStat("Input", fmt::format("{:+.2f}, {:+.2f}", stick.Horizontal(), stick.Vertical()));
}

} // namespace cinderline
