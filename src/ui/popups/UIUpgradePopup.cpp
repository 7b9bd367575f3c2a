/*
 * Compares an owned item with its next level and allows the upgrade if the player has come far
 * enough. Show fills the left side from the item and the right side from a copy one level higher.
 * At the top level the right side is emptied and the button disabled. Item levels count from 0,
 * while the texts count from 1.
 */
#include "ui/popups/UIUpgradePopup.h"

#include "data/LoadManager.h"
#include "data/records/ConfigData.h"
#include "data/records/ShopData.h"
#include "engine/content/ComponentType.h"
#include "game/TutorialSteps.h"
#include "ui/depot/UIItemV2.h"
#include "ui/popups/ItemStats.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

std::string LevelLine(int level, int count) {
    return fmt::format("lvl {}/{}", level, count);
}

} // namespace

CINDERLINE_COMPONENT(UIUpgradePopup);

void UIUpgradePopup::Describe(Fields& fields) {
    UIDialogPopup::Describe(fields);
    fields.Required("Description2", Description2);
    fields.Required("Stat1", Stat1);
    fields.Required("Stat2", Stat2);
    fields.Required("Item", Item);
    fields.Required("Item2", Item2);
    fields.Required("Arrow", Arrow);
    fields.Required("Lock", Lock);
    fields.Required("LockText", LockText);
}

void UIUpgradePopup::Show(int playerLevel, const ItemPtr& item) {
    const auto* data = item ? item->DataAs<ShopData>() : nullptr;
    if (!data)
        return;
    // A separate copy, so that previewing the next level leaves the owned item untouched. The type
    // is qualified because the member Item hides its name here.
    auto next = std::make_shared<cinderline::Item>(cinderline::Item{
        .Id = item->Id, .Type = item->Type, .DataId = item->DataId, .Level = item->Level, .Data = data});
    Header->SetText(data->title);
    Item->SetItem(playerLevel, item);
    Item->HidePrice();

    const ItemStat stat = StatOf(*data, true);
    const int levels = stat.LevelCount();
    Description->SetText(LevelLine(item->Level + 1, levels));
    Stat1->SetText(stat.At(item->Level));

    // The signed size matters: with no prices this compares against -1 and finds no next level.
    // With five prices, level 3 can still rise to 4, while level 4 is the top.
    const bool hasNext = item->Level < std::ssize(data->prices) - 1;
    if (hasNext) {
        const int limit = LoadManager::Config()->overgradeIndex + playerLevel;
        // With an overgradeIndex of 1 and player level 2 the limit is 3, so an item at level 2 can
        // be upgraded and one at level 3 is locked. The limit does not apply until the tutorial is
        // done.
        const bool locked = item->Level >= limit && IsTutorialDone();
        OkButton->SetInteractable(!locked);
        Lock->GetNode().SetActive(locked);
        LockText->GetNode().SetActive(locked);
        if (locked)
            LockText->SetText(fmt::format("complete Level {} to unlock", playerLevel + 1));
        next->Level = item->Level + 1;
        Item2->SetEnabled(true);
        Item2->SetItem(playerLevel, next);
        Item2->ShowPrice(data->prices[next->Level]);
        Arrow->SetActive(true);
        Stat2->SetText(stat.At(next->Level));
        Description2->SetText(LevelLine(item->Level + 2, levels));
    } else {
        // Each branch sets the button, lock and arrow in full, since the popup may last have shown
        // an item from the other branch.
        OkButton->SetInteractable(false);
        Lock->GetNode().SetActive(true);
        Item2->SetEnabled(false);
        Arrow->SetActive(false);
        Description2->SetText("");
        Stat2->SetText("");
        LockText->GetNode().SetActive(true);
        LockText->SetText("maximum level");
    }
    SetEnabled(true);
}

} // namespace cinderline
