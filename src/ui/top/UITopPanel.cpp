/*
 * Dresses the top bar for a view and turns its buttons into Command events. SetState takes the
 * look from a table row, hands the state on to the offer banner and closes an open menu, while
 * SetCurrency rewrites one balance at a time.
 */
#include "ui/top/UITopPanel.h"

#include "data/Helper.h"
#include "engine/content/ComponentType.h"
#include "game/TutorialSteps.h"
#include "services/SoundManager.h"
#include "ui/battle/UICarriagesPanel.h"
#include "ui/top/UICurrencyPanel.h"
#include "ui/top/UIMenuPanel.h"
#include "ui/top/UIOfferPanel.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

/// How the bar looks in each view.
struct BarLook {
    const char* Title;
    bool MenuToggle;
    bool BackButton;
    bool Carriages;
};

// Indexed by the numeric value of DepotState, so the rows must keep the enum's order. A state
// added to the enum needs its row at the same position.
constexpr BarLook BarLooks[] = {
    {"depot", true, false, true},     // Default
    {"showcase", false, true, true},  // Showcase
    {"weapons", false, true, true},   // Weapons
    {"abilities", false, true, true}, // Abilities
    {"map", false, true, false},      // Roadmap
    {"", true, false, true},          // Level: titled by its number
};

std::string LevelTitle(int level) {
    // Level 3 gives "Level 3", 0 gives "Tutorial", and a negative level gives an empty title.
    if (level > 0)
        return fmt::format("Level {}", level);
    return level == 0 ? "Tutorial" : "";
}

} // namespace

CINDERLINE_COMPONENT(UITopPanel);

void UITopPanel::Describe(Fields& fields) {
    fields.Required("MenuPanel", MenuPanel);
    fields.Required("CurrencyPanel", CurrencyPanel);
    fields.Required("CarriagesPanel", CarriagesPanel);
    fields.Required("OfferPanel", OfferPanel);
}

void UITopPanel::Create() {
    // These buttons sit in the child panels, which do not subscribe to them; their taps are
    // handled here.
    MenuPanel->BackButton->OnClick.Add(this, &UITopPanel::OnBack);
    MenuPanel->DepotButton->OnClick.Add(this, &UITopPanel::OnDepot);
    CurrencyPanel->StoreButton->OnClick.Add(this, &UITopPanel::OnStore);
    CurrencyPanel->FuelButton->OnClick.Add(this, &UITopPanel::OnFuel);
}

void UITopPanel::OnBack() {
    SoundManager::Instance().Click();
    Command(UICommand::Back, 0);
}

void UITopPanel::OnDepot() {
    SoundManager::Instance().Click();
    Command(UICommand::ResetGame, 0);
}

void UITopPanel::SetState(DepotState state, int level) {
    SetEnabled(true);
    const auto index = static_cast<std::size_t>(state);
    // A state beyond the table keeps the previous title, buttons and carriages, but the steps
    // after this block still run.
    if (index < std::size(BarLooks)) {
        const BarLook& look = BarLooks[index];
        MenuPanel->Title->SetText(state == DepotState::Level ? LevelTitle(level) : look.Title);
        MenuPanel->MenuToggle->GetNode().SetActive(look.MenuToggle);
        MenuPanel->BackButton->GetNode().SetActive(look.BackButton);
        CarriagesPanel->SetEnabled(look.Carriages);
    }
    const bool tutorialDone = IsTutorialDone();
    // Until the tutorial is done the banner is not touched, so it stays hidden after ReInit. The
    // way back to the depot is withheld for as long.
    if (tutorialDone)
        OfferPanel->SetState(state);
    MenuPanel->DepotButton->GetNode().SetActive(state == DepotState::Level && tutorialDone);
    // The notifying setter is needed here: it makes the menu hide its body and raise
    // OnPause(false), so neither an open menu nor its pause carries over into the new view.
    if (MenuPanel->MenuToggle->IsOn())
        MenuPanel->MenuToggle->SetIsOn(false);
}

void UITopPanel::SetCurrency(int value, CurrencyType type) {
    switch (type) {
    case CurrencyType::Soft:
        CurrencyPanel->Soft->SetText(Helper::MoneyToString(value));
        break;
    case CurrencyType::Hard:
        CurrencyPanel->Hard->SetText(Helper::MoneyToString(value));
        break;
    case CurrencyType::Fuel:
        // Fuel has its own text format, unlike the two money balances.
        CurrencyPanel->Fuel->SetText(Helper::FuelToString(value));
        break;
    default:
        break;
    }
}

void UITopPanel::ReInit() {
    MenuPanel->ReInit();
    CarriagesPanel->ReInit();
    OfferPanel->ReInit();
}

} // namespace cinderline
