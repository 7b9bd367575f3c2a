#pragma once

#include "data/Enums.h"
#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class UICarriagesPanel;
class UICurrencyPanel;
class UIMenuPanel;
class UIOfferPanel;

/// The bar along the top of the depot, the roadmap and a battle: the menu, the view's title, the train's parts and
/// the balances.
class UITopPanel final : public UIScreen {
public:
    Handle<UIMenuPanel> MenuPanel;
    Handle<UICurrencyPanel> CurrencyPanel;
    Handle<UICarriagesPanel> CarriagesPanel;
    Handle<UIOfferPanel> OfferPanel;
    Event<UICommand, int> Command;

    /// Dresses the bar for a view. `level` is the level's index in a battle and -1 elsewhere.
    void SetState(DepotState state, int level);
    void SetCurrency(int value, CurrencyType type);
    /// Of the menu, the carriages strip and the offer banner only.
    void ReInit() override;

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnBack();
    void OnDepot();
    void OnStore() { Command(UICommand::ShowStore, 0); }
    void OnFuel() { Command(UICommand::ShowStore, 1); }
};

} // namespace cinderline
