#pragma once

#include "data/Enums.h"
#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class ButtonV2;

/// The quick panel at the depot's foot: what the looked-at part carries, and the way out to the roadmap.
class UIDepotFastPanel final : public UIScreen {
public:
    /// To the roadmap.
    Handle<ButtonV2> StartButton;
    Event<UICommand, int> Command;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnStart();
};

} // namespace cinderline
