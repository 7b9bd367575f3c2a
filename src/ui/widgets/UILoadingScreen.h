#pragma once

#include "ui/controls/ButtonV2.h"
#include "ui/widgets/UIProgressBar.h"

namespace cinderline {

/// The first screen: a bar while the game loads, then the button that starts it.
class UILoadingScreen : public UIScreen {
public:
    Handle<ButtonV2> Button;
    Handle<UIProgressBar> ProgressBar;
    Event<> OnStart;

    /// In percent; from 100 on the button takes the bar's place.
    void SetProgress(int value);
    /// Enabling starts afresh.
    void SetEnabled(bool value) override;
    void ReInit() override { SetProgress(0); }

    void Describe(Fields& fields) override;
    void Create() override;

protected:
    virtual void OnButton();
};

} // namespace cinderline
