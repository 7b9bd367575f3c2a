#include "ui/widgets/UIPopup.h"

#include "engine/content/ComponentType.h"
#include "ui/controls/ButtonV2.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIPopup);

void UIPopup::Describe(Fields& fields) {
    fields("Header", Header);
    fields("Description", Description);
    fields("OkButton", OkButton);
    fields("CloseButton", CloseButton);
}

void UIPopup::Create() {
    if (auto* button = dynamic_cast<Button*>(OkButton.Get()))
        button->OnClick.Add(this, &UIPopup::OnOk);
    else if (auto* buttonV2 = dynamic_cast<ButtonV2*>(OkButton.Get()))
        buttonV2->onClick.Add(this, &UIPopup::OnOk);
    if (CloseButton)
        CloseButton->OnClick.Add(this, &UIPopup::OnClose);
}

void UIPopup::Show(const std::string& header, const std::string& desc) {
    if (Header && !header.empty())
        Header->SetText(header);
    if (Description && !desc.empty())
        Description->SetText(desc);
    SetEnabled(true);
}

} // namespace cinderline
