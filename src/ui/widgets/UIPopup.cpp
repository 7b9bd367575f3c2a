/*
 * Binds a popup's buttons to OnOk and OnClose, which each kind of popup overrides, and fills in
 * its texts before showing it.
 */
#include "ui/widgets/UIPopup.h"

#include "engine/content/ComponentType.h"
#include "ui/controls/ButtonV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIPopup);

void UIPopupFrame::Describe(Fields& fields) {
    fields("Header", Header);
    fields("Description", Description);
    fields("OkButton", OkButton);
    fields("CloseButton", CloseButton);
}

void UIPopupFrame::Create() {
    // The two button types name their click event differently, so a cast finds the type; an absent
    // OkButton casts to null and nothing is bound.
    if (auto* button = dynamic_cast<Button*>(OkButton.Get()))
        button->OnClick.Add(this, &UIPopupFrame::OnOk);
    else if (auto* buttonV2 = dynamic_cast<ButtonV2*>(OkButton.Get()))
        buttonV2->onClick.Add(this, &UIPopupFrame::OnOk);
    if (CloseButton)
        CloseButton->OnClick.Add(this, &UIPopupFrame::OnClose);
}

void UIPopupFrame::Show(const std::string& header, const std::string& desc) {
    if (Header && !header.empty())
        Header->SetText(header);
    if (Description && !desc.empty())
        Description->SetText(desc);
    SetEnabled(true);
}

} // namespace cinderline
