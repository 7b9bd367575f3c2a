#include "ui/widgets/UIDialogPopup.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIDialogPopup);

void UIDialogPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("CancelButton", CancelButton);
}

void UIDialogPopup::Create() {
    UIPopup::Create();
    if (CancelButton)
        CancelButton->OnClick.Add(this, &UIDialogPopup::OnClose);
}

} // namespace cinderline
