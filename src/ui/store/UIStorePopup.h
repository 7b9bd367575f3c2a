#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/UIScreen.h"

#include <vector>

namespace cinderline {

class ToggleGroupV2;
class ToggleV2;
class UIStoreItem;
struct FuelPackData;
struct HardPackData;
struct SoftPackData;
struct StoreData;

/// The store: a tab for each kind of pack. It reports the pack the player picks, or null when the store is closed.
class UIStorePopup final : public UIScreen {
public:
    /// The tab that a shortage of money leads to, and the fuel tab.
    static constexpr int MoneyTab = 0;
    static constexpr int FuelTab = 1;

    Handle<Text> Header;
    Handle<Button> CloseButton;
    Handle<Button> CancelButton;
    std::vector<Handle<UIStoreItem>> SoftPacks;
    std::vector<Handle<UIStoreItem>> HardPacks;
    std::vector<Handle<UIStoreItem>> FuelPacks;
    std::vector<Handle<ToggleV2>> Tabs;
    Handle<ToggleGroupV2> TabsGroup;
    /// The page of each tab, shown while its tab is on.
    std::vector<Handle<Node>> Pages;
    Event<const StoreData*> OnSelected;

    int SelectedTab() const { return _selectedTab; }

    void SetDatas(std::vector<const HardPackData*> hard, std::vector<const SoftPackData*> soft,
                  std::vector<const FuelPackData*> fuel);
    void SetActiveTab(int tab);
    void ReInit() override { SetEnabled(false); }

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnTab(int index, bool isOn);
    void OnButton(const UIStoreItem& tile);
    void OnClose() { OnSelected(nullptr); }
    void ShowPage(int tab);

    int _selectedTab = 0;
};

} // namespace cinderline
