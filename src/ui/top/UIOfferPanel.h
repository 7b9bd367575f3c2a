#pragma once

#include "data/Enums.h"
#include "engine/core/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

struct OfferData;

/// The banner of the current offer in the top bar. A tap opens the offer; once a day it opens by itself.
class UIOfferPanel final : public UIScreen {
public:
    Handle<cinderline::Button> Button;
    Handle<Text> Title;
    Handle<Text> Description;
    /// Where the banner stands in the depot's default view, and in its showcase and weapons views: room that the
    /// view's own controls leave free. The top bar names them; a banner without them stays where it was laid out.
    Handle<UiRect> DepotSpot;
    Handle<UiRect> FittingSpot;
    Event<const OfferData&> OnOfferSelected;

    /// Shows the banner in the depot's default, showcase and weapons views when an offer is current.
    void SetState(DepotState state);
    void ReInit() override { SetEnabled(false); }

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnButton();
    void MoveTo(const UiRect& spot);

    const OfferData* _offer = nullptr;
};

} // namespace cinderline
