/*
 * Fills one purchase popup for two kinds of goods. Show looks at the item's data: a ShopData
 * record goes to the catalogue layout, a StoreData record to the pack layout. Both layouts share
 * the same widgets, so each one switches off what the other uses and sets the lock state anew
 * through SetLocked.
 */
#include "ui/popups/UIBuyPopup.h"

#include "data/records/ShopData.h"
#include "data/records/StoreData.h"
#include "engine/content/ComponentType.h"
#include "ui/depot/UIItemV2.h"
#include "ui/popups/ItemStats.h"
#include "ui/store/UIStoreItem.h"

#include <fmt/format.h>

namespace cinderline {

namespace {

constexpr std::string_view RealMoneyNote = "\nYou pay in the sandbox store's own window next: nothing is charged.";

} // namespace

CINDERLINE_COMPONENT(UIBuyPopup);

void UIBuyPopup::Describe(Fields& fields) {
    UIDialogPopup::Describe(fields);
    fields.Required("Item", Item);
    fields.Required("HardItem", HardItem);
    fields.Required("SoftItem", SoftItem);
    fields.Required("Lock", Lock);
    fields.Required("LockText", LockText);
    // These two are optional, so the code tests them before each use; the required ones are used
    // unchecked.
    fields("PackNote", PackNote);
    fields("About", About);
}

void UIBuyPopup::Show(int playerLevel, const ItemPtr& item) {
    if (item && item->DataAs<ShopData>())
        ShowCatalogueItem(playerLevel, item);
    else if (const auto* pack = item ? item->DataAs<StoreData>() : nullptr)
        ShowPack(playerLevel, *pack);
    SetEnabled(true);
}

void UIBuyPopup::ShowCatalogueItem(int playerLevel, const ItemPtr& item) {
    const auto& data = *item->DataAs<ShopData>();
    Header->SetText(data.title);
    Item->SetEnabled(true);
    Item->SetItem(playerLevel, item);
    // The first price is the one for buying, whatever level the item carries; later entries price
    // the upgrades.
    if (!data.prices.empty())
        Item->ShowPrice(data.prices.front());
    HardItem->SetEnabled(false);
    SoftItem->SetEnabled(false);
    if (PackNote)
        PackNote->GetNode().SetActive(false);
    if (About) {
        About->GetNode().SetActive(true);
        About->SetText(data.description);
    }
    Description->GetNode().SetActive(true);
    Description->SetText(StatOf(data, false).At(item->Level));
    // With a minimum of 5, player level 4 is locked and level 5 can buy.
    const bool locked = playerLevel < data.minPlayerLevel;
    SetLocked(locked, fmt::format("complete Level {} to unlock", data.minPlayerLevel));
}

void UIBuyPopup::ShowPack(int playerLevel, const StoreData& pack) {
    // The title is itself a format string that receives the pack's amount, so literal braces in a
    // title have to be doubled. For soft packs the amount depends on the player's level.
    Header->SetText(fmt::format(fmt::runtime(pack.title), PackAmount(playerLevel, pack)));
    Item->SetEnabled(false);
    // The record's type picks the widget, not its price currency. A pack of another type leaves
    // both widgets disabled.
    const bool hard = dynamic_cast<const HardPackData*>(&pack) != nullptr;
    const bool softOrFuel =
        dynamic_cast<const SoftPackData*>(&pack) != nullptr || dynamic_cast<const FuelPackData*>(&pack) != nullptr;
    HardItem->SetEnabled(hard);
    SoftItem->SetEnabled(softOrFuel);
    if (hard)
        HardItem->SetData(playerLevel, &pack);
    else if (softOrFuel)
        SoftItem->SetData(playerLevel, &pack);
    if (About)
        About->GetNode().SetActive(false);
    if (PackNote) {
        PackNote->GetNode().SetActive(true);
        PackNote->SetText(pack.price.currency == CurrencyType::Real ? pack.description + std::string(RealMoneyNote)
                                                                    : pack.description);
    }
    Description->GetNode().SetActive(false);
    // Packs have no level requirement; this also clears a lock left by a catalogue item shown
    // earlier.
    SetLocked(false, "");
}

// Keeps the button and the lock opposed: one is active exactly when the other is not. The text is
// written just when it will be seen.
void UIBuyPopup::SetLocked(bool locked, const std::string& text) {
    OkButton->SetInteractable(!locked);
    Lock->GetNode().SetActive(locked);
    LockText->GetNode().SetActive(locked);
    if (locked)
        LockText->SetText(text);
}

} // namespace cinderline
