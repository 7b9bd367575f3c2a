#pragma once

#include "engine/widgets/Button.h"
#include "ui/widgets/UIProgressBar.h"

namespace cinderline {

/// A button that rests after each click, while a bar runs down.
class UICooldownButton final : public UIScreen {
public:
    Handle<cinderline::Button> Button;
    Handle<UIProgressBar> ProgressBar;

    /// In seconds of game time.
    void SetCoolDown(float value) { _coolDownTime = value; }

    void Describe(Fields& fields) override;
    void Create() override;
    void Activated() override;

private:
    void OnButton();
    Routine DoCoolDown(float duration);
    void SetCoolingDown(bool coolingDown);

    float _coolDownTime = 5;
    bool _coolingDown = false;
};

} // namespace cinderline
