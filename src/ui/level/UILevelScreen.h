#pragma once

#include "engine/widgets/Button.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class AbilityDrop;
class ButtonV2;
class UIAbilitiesPanel;
class UITracker;

/// The battle's own screen: the progress, the abilities, the two aiming areas and the time shift.
class UILevelScreen final : public UIScreen {
public:
    Handle<UITracker> Tracker;
    Handle<UIAbilitiesPanel> AbilitiesPanel;
    /// Over the whole view, for abilities applied by a tap on a carriage.
    Handle<Button> CenterAbilityRect;
    /// Over the road, for abilities aimed at a point.
    Handle<AbilityDrop> BottomAbilityRect;
    Handle<ButtonV2> TimeShiftButton;

    /// Puts both aiming areas and the time shift away.
    void ReInit() override;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
