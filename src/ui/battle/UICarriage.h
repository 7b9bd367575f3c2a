#pragma once

#include "engine/core/Ramp.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/UIProgressBar.h"

namespace cinderline {

/// One part of the train in the top bar: a button in the depot, an armor gauge in a level.
class UICarriage final : public UIScreen {
public:
    Handle<cinderline::Button> Button;
    /// From no armor to full armor.
    cinderline::Gradient Gradient;
    Handle<Image> Selection;
    Handle<Image> Break;
    Handle<UIProgressBar> ProgressBar;

    bool Selected() const { return Selection->Visible; }
    void SetSelected(bool selected) { Selection->Visible = selected; }
    bool Broken() const { return Break->Visible; }
    void SetBroken(bool broken) { Break->Visible = broken; }

    void SetArmor(int percent);
    void ReInit() override { ProgressBar->ReInit(); }

    void Describe(Fields& fields) override;
};

} // namespace cinderline
