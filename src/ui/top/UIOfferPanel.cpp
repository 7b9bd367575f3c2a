/*
 * Decides for each view whether the offer banner shows, places and fills it, and raises
 * OnOfferSelected from a tap or from SetState itself. AutoShow on the offer tells the two apart,
 * so it is written before the event goes out.
 */
#include "ui/top/UIOfferPanel.h"

#include "data/StorageManager.h"
#include "data/records/OfferData.h"
#include "engine/content/ComponentType.h"
#include "services/SoundManager.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIOfferPanel);

void UIOfferPanel::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Title", Title);
    fields.Required("Description", Description);
    fields("DepotSpot", DepotSpot);
    fields("FittingSpot", FittingSpot);
}

void UIOfferPanel::Create() {
    Button->OnClick.Add(this, &UIOfferPanel::OnButton);
}

void UIOfferPanel::SetState(DepotState state) {
    // Hiding comes first, so both early returns below leave the banner off.
    SetEnabled(false);
    if (state != DepotState::Default && state != DepotState::Showcase && state != DepotState::Weapons)
        return;
    _offer = StorageManager::GetCurrentOffer();
    if (!_offer)
        return;
    if (const Handle<UiRect>& spot = state == DepotState::Default ? DepotSpot : FittingSpot)
        MoveTo(*spot);
    SetEnabled(true);
    Title->SetText(_offer->title);
    // The pattern comes from data, so fmt can check it only at run time; a malformed one throws
    // format_error.
    Description->SetText(fmt::format(fmt::runtime(_offer->description), _offer->sale));
    if (StorageManager::CheckOfferPopup()) {
        _offer->AutoShow = true;
        OnOfferSelected(*_offer);
    }
}

void UIOfferPanel::MoveTo(const UiRect& spot) {
    auto& banner = GetNode().Require<UiRect>();
    banner.SetSize(spot.Size());
    banner.SetScreenPosition(spot.ScreenRect().Center());
}

void UIOfferPanel::OnButton() {
    if (!_offer)
        return;
    SoundManager::Instance().Click();
    _offer->AutoShow = false;
    OnOfferSelected(*_offer);
}

} // namespace cinderline
