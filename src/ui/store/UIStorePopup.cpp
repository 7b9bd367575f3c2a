/*
 * Spreads packs over the store's tiles, switches pages by tab, and reports the player's pick
 * through OnSelected. Create subscribes to the tiles, tabs and closing buttons. SetDatas fills the
 * tiles and can run again without new subscriptions, because a tap reads the tile's data at that
 * moment. A tapped tab and SetActiveTab both end in ShowPage, so the selected tab and the visible
 * page change together.
 */
#include "ui/store/UIStorePopup.h"

#include "data/StorageManager.h"
#include "data/records/StoreData.h"
#include "engine/content/ComponentType.h"
#include "ui/controls/ToggleGroupV2.h"
#include "ui/controls/ToggleV2.h"
#include "ui/store/UIStoreItem.h"

#include <algorithm>

namespace cinderline {
namespace {

template <typename Pack>
void Fill(const std::vector<Handle<UIStoreItem>>& tiles, std::vector<const Pack*> packs, int playerLevel) {
    // Tiles take packs in index order by position, and packs beyond the last tile are dropped. A
    // disabled pack still uses up its tile: of three packs with the second disabled, tiles 0 and 2
    // show and tile 1 stays hidden.
    std::ranges::sort(packs, {}, [](const Pack* pack) { return pack->index; });
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Pack* pack = i < packs.size() ? packs[i] : nullptr;
        const bool shown = pack && pack->enabled;
        tiles[i]->SetEnabled(shown);
        if (!shown)
            continue;
        tiles[i]->SetData(playerLevel, pack);
        // Scripts and the tutorial find a tile by its pack.
        tiles[i]->GetNode().SetName("Pack" + pack->dataId);
    }
}

} // namespace

CINDERLINE_COMPONENT(UIStorePopup);

void UIStorePopup::Describe(Fields& fields) {
    fields("Header", Header);
    fields("CloseButton", CloseButton);
    fields("CancelButton", CancelButton);
    fields("SoftPacks", SoftPacks);
    fields("HardPacks", HardPacks);
    fields("FuelPacks", FuelPacks);
    fields.Required("Tabs", Tabs);
    fields("TabsGroup", TabsGroup);
    fields("Pages", Pages);
}

void UIStorePopup::Create() {
    if (CloseButton)
        CloseButton->OnClick.Add(this, &UIStorePopup::OnClose);
    if (CancelButton)
        CancelButton->OnClick.Add(this, &UIStorePopup::OnClose);
    for (const auto* tiles : {&HardPacks, &SoftPacks, &FuelPacks})
        for (const Handle<UIStoreItem>& tile : *tiles)
            tile->Button->OnClick.Add(this, [this, item = tile.Get()] { OnButton(*item); });
    for (int i = 0; i < std::ssize(Tabs); ++i) {
        if (TabsGroup)
            Tabs[i]->SetGroup(TabsGroup.Get());
        Tabs[i]->onValueChanged.Add(this, [this, i](bool isOn) { OnTab(i, isOn); });
    }
}

void UIStorePopup::OnTab(int index, bool isOn) {
    // A tab going off reports too; the page follows just the tab that comes on.
    if (!isOn)
        return;
    _selectedTab = index;
    ShowPage(index);
}

void UIStorePopup::OnButton(const UIStoreItem& tile) {
    const StoreData* data = tile.Data();
    // Null must not get through here, since listeners read it as the store being closed.
    if (data && data->enabled)
        OnSelected(data);
}

void UIStorePopup::SetDatas(std::vector<const HardPackData*> hard, std::vector<const SoftPackData*> soft,
                            std::vector<const FuelPackData*> fuel) {
    const int playerLevel = StorageManager::Player().Level();
    Fill(HardPacks, std::move(hard), playerLevel);
    Fill(SoftPacks, std::move(soft), playerLevel);
    Fill(FuelPacks, std::move(fuel), playerLevel);
}

void UIStorePopup::SetActiveTab(int tab) {
    if (tab < 0 || tab >= std::ssize(Tabs))
        return;
    // The silent switch does not run OnTab, so the index and the page are set here by hand.
    Tabs[tab]->SetIsOnWithoutNotify(true);
    _selectedTab = tab;
    ShowPage(tab);
}

void UIStorePopup::ShowPage(int tab) {
    for (int i = 0; i < std::ssize(Pages); ++i)
        Pages[i]->SetActive(i == tab);
}

} // namespace cinderline
