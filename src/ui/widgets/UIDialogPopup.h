#pragma once

#include "ui/widgets/UIPopup.h"

namespace cinderline {

/// A popup with a cancel button, which answers like its close button.
class UIDialogPopup : public UIPopup {
public:
    Handle<Button> CancelButton;

    void Describe(Fields& fields) override;
    void Create() override;
};

} // namespace cinderline
