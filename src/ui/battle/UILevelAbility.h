#pragma once

#include "ui/battle/UIAbility.h"
#include "ui/widgets/UIProgressBar.h"

namespace cinderline {

/// The button that arms an ability in battle, and then shows its cooldown.
class UILevelAbility final : public UIAbility {
public:
    Handle<UIProgressBar> ProgressBar;
    /// Shown while the ability is armed.
    Handle<Image> Press;
    /// Flashes as the cooldown ends.
    Handle<Image> Blink;

    void SetPressed(bool pressed) override;
    void SetBlinked(bool blinked) override;
    bool Set(const ItemPtr& item) override;
    /// Locks the button for the ability's cooldown, in game time.
    void CoolDown() override;
    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override { ProgressBar->SetEnabled(false); }

private:
    Routine DoCoolDown();

    float _coolDownTime = 0;
    RoutineHandle _coolDown;
};

} // namespace cinderline
