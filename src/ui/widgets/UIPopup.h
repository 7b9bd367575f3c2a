#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// Base of the popups that answer yes or no. It does not hide itself: whoever takes the answer does.
class UIPopup : public UIScreen {
public:
    Handle<Text> Header;
    Handle<Text> Description;
    /// A `Button` or a `ButtonV2`.
    Handle<Selectable> OkButton;
    Handle<Button> CloseButton;
    /// True for OK.
    Event<bool> OnSelected;

    /// An empty text keeps the one that is there.
    virtual void Show(const std::string& header, const std::string& desc);
    void ReInit() override { SetEnabled(false); }

    void Describe(Fields& fields) override;
    void Create() override;

protected:
    virtual void OnOk() { OnSelected(true); }
    virtual void OnClose() { OnSelected(false); }
};

} // namespace cinderline
