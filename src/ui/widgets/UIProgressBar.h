#pragma once

#include "engine/widgets/UiRect.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// A bar whose fills are as many units wide as its percentage; their nodes' scale stretches them to the frame.
class UIProgressBar : public UIScreen {
public:
    static constexpr int Full = 100;

    /// Either may be absent.
    Handle<UiRect> Bar1;
    Handle<UiRect> Bar2;

    void SetValue(int value);
    void ReInit() override { SetValue(0); }

    void Describe(Fields& fields) override;
};

} // namespace cinderline
