#pragma once

#include "engine/widgets/Image.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// A black cover over the whole screen. A full fade takes a second of game time, so it stands still during a pause.
class UIFade final : public UIScreen {
public:
    /// Enabling covers the screen at once.
    void SetEnabled(bool value) override;
    /// To black.
    Routine FadeIn();
    /// From black; the pointer gets through again when it ends.
    Routine FadeOut();

    void Describe(Fields& fields) override;

private:
    Handle<Image> black;
};

} // namespace cinderline
