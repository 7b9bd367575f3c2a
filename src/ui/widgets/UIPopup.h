#pragma once

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// What every popup has: a header, a description, OK and close. What it answers with is up to its kind. It does not
/// hide itself: whoever takes the answer does.
class UIPopupFrame : public UIScreen {
public:
    Handle<Text> Header;
    Handle<Text> Description;
    /// A `Button` or a `ButtonV2`.
    Handle<Selectable> OkButton;
    Handle<Button> CloseButton;

    /// An empty text keeps the one that is there.
    virtual void Show(const std::string& header, const std::string& desc);
    void ReInit() override { SetEnabled(false); }

    void Describe(Fields& fields) override;
    void Create() override;

protected:
    virtual void OnOk() = 0;
    virtual void OnClose() = 0;
};

/// A popup that answers yes or no.
class UIPopup : public UIPopupFrame {
public:
    /// True for OK.
    Event<bool> OnSelected;

protected:
    void OnOk() override { OnSelected(true); }
    void OnClose() override { OnSelected(false); }
};

/// Gives a popup a cancel button, which answers like its close button.
template <class Popup>
class WithCancel : public Popup {
public:
    Handle<Button> CancelButton;

    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields("CancelButton", CancelButton);
    }
    void Create() override {
        Popup::Create();
        if (CancelButton)
            CancelButton->OnClick.Add(this, &WithCancel::OnClose);
    }
};

} // namespace cinderline
