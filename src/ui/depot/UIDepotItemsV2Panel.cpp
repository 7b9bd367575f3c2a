/*
 * Fills a scrolling list with pooled rows and reports the one that gets selected. Initialize must
 * come first, since new rows are created under the node it makes. SetItems gives the old rows
 * back, sorts the items, folds owned ones that are alike into one entry and binds each entry to a
 * row. The rows in use stand in _uiItems in list order, and the selection and lookup methods work
 * on that list.
 */
#include "ui/depot/UIDepotItemsV2Panel.h"

#include "data/records/ShopData.h"
#include "engine/content/ComponentType.h"
#include "engine/widgets/ScrollView.h"
#include "services/SoundManager.h"
#include "ui/depot/UIItemV2.h"

#include <algorithm>

namespace cinderline {

namespace {

/// Less than this out of sight is no reason to say that the list goes on.
constexpr float HiddenEnough = 8;

void ShowWhen(const Handle<Node>& cue, bool shown) {
    // LateUpdate asks again and again, so the node is touched only when its state has to change.
    if (cue && cue->IsActive() != shown)
        cue->SetActive(shown);
}

const ShopData* ShopRecord(const ItemPtr& item) {
    return item ? item->DataAs<ShopData>() : nullptr;
}

bool SameKind(const Item& a, const Item& b) {
    // Items without a DataId are never alike, so two empty places do not match each other here.
    return !a.DataId.empty() && a.DataId == b.DataId && a.Level == b.Level;
}

} // namespace

CINDERLINE_COMPONENT(UIDepotItemsV2Panel);

void UIDepotItemsV2Panel::Describe(Fields& fields) {
    fields.Required("ItemPrefab", ItemPrefab);
    fields.Required("Scroll", Scroll);
    fields("MoreBefore", MoreBefore);
    fields("MoreAfter", MoreAfter);
}

void UIDepotItemsV2Panel::LateUpdate() {
    ShowWhen(MoreBefore, Scroll->Offset() > HiddenEnough);
    // With a range of 300 and an offset of 295, only 5 remain, which is not above 8, so the cue
    // goes off.
    ShowWhen(MoreAfter, Scroll->Range() - Scroll->Offset() > HiddenEnough);
}

void UIDepotItemsV2Panel::Initialize() {
    _parent = &GetNode().AddChild("Pool");
    _pool.clear();
    for (int i = 0; i < InitialPoolSize; ++i)
        Add();
    _uiItems.clear();
}

UIItemV2& UIDepotItemsV2Panel::Add() {
    Node& node = Instantiate(ItemPrefab, *_parent);
    auto& row = node.Require<UIItemV2>();
    // The handler refers to the row itself and not to its position in the pool, so it stays valid
    // when the vector grows.
    row.Button->OnClick.Add(this, [this, &row] { OnButton(row); });
    row.ReInit();
    _pool.push_back(&row);
    return row;
}

UIItemV2& UIDepotItemsV2Panel::Get() {
    // A disabled row counts as free. The caller has to enable the row it gets before asking for
    // another, or the same one would be handed out twice.
    const auto idle = std::ranges::find_if(_pool, [](const UIItemV2* row) { return !row->Enabled(); });
    return idle != _pool.end() ? **idle : Add();
}

int UIDepotItemsV2Panel::SortItem(const ItemPtr& i1, const ItemPtr& i2) {
    const ShopData* d1 = ShopRecord(i1);
    const ShopData* d2 = ShopRecord(i2);
    // Entries that are null or have no shop record go to the front and rank equal among
    // themselves. Past these tests both records can be read.
    if (!d1)
        return d2 ? -1 : 0;
    if (!d2)
        return 1;
    // An item with the id NewId is for sale, and goes behind those with a higher id whatever their
    // index or level.
    if (i1->Id == Item::NewId && i2->Id > Item::NewId)
        return 1;
    if (i2->Id == Item::NewId && i1->Id > Item::NewId)
        return -1;
    // The lower index comes first, then the higher level, then the item in use: at the same index,
    // level 3 stands before level 1.
    if (d1->index != d2->index)
        return d1->index < d2->index ? -1 : 1;
    if (i1->Level != i2->Level)
        return i1->Level < i2->Level ? 1 : -1;
    if (i1->Used != i2->Used)
        return i1->Used ? -1 : 1;
    return 0;
}

void UIDepotItemsV2Panel::SetItems(int playerLevel, std::vector<ItemPtr>& items, int checkedId) {
    // This frees the old rows for reuse and forgets the old checked item, which the loop below
    // looks up anew.
    ReInit();
    std::ranges::sort(items, [](const ItemPtr& a, const ItemPtr& b) { return SortItem(a, b) < 0; });

    std::vector<ItemPtr> entries;
    for (const ItemPtr& item : items) {
        // Starting again from Count keeps repeated calls from adding up. Three alike owned items
        // with a Count of 1 become one entry with a FakeCount of 3.
        item->FakeCount = item->Count;
        // Items whose id is not above NewId are never folded, so each keeps an entry of its own.
        const auto folded =
            item->Id <= Item::NewId ? entries.end() : std::ranges::find_if(entries, [&](const ItemPtr& entry) {
                return entry->Id > Item::NewId && entry->DataId == item->DataId && entry->Level == item->Level;
            });
        if (folded != entries.end())
            ++(*folded)->FakeCount;
        else
            entries.push_back(item);
        // The checked item is remembered even if it was just folded into another entry and has no
        // row of its own.
        if (item->Id == checkedId)
            _checkedItem = item;
    }

    for (const ItemPtr& entry : entries) {
        UIItemV2& row = Get();
        row.GetNode().SetParent(Scroll->Content->GetNode(), false);
        if (entry->Id == Item::EmptyId && checkedId == Item::EmptyId)
            entry->Used = true;
        row.SetItem(playerLevel, entry);
        // Comparing the kind as well covers folding: if item 7 is checked but was folded into item
        // 4, the row of item 4 gets the mark. Items for sale never get it, even when alike.
        row.SetChecked(entry->Id != Item::NewId && _checkedItem &&
                       (entry->Id == _checkedItem->Id || SameKind(*entry, *_checkedItem)));
        NameRow(row, _uiItems);
        row.SetEnabled(true);
        _uiItems.push_back(&row);
    }
    StartRoutine(UpdateItems());
}

void UIDepotItemsV2Panel::NameRow(UIItemV2& row, const std::vector<UIItemV2*>& before) {
    const Item& item = *row.Item();
    std::string name = (item.Id == Item::NewId ? "Shop" : "Own") + item.DataId;
    const auto same = std::ranges::count_if(before, [&](const UIItemV2* other) {
        const Item& o = *other->Item();
        return o.DataId == item.DataId && (o.Id == Item::NewId) == (item.Id == Item::NewId);
    });
    // The first row has no number, so three owned rows with the DataId gun become Owngun, Owngun2
    // and Owngun3. Rows for sale are counted apart.
    if (same > 0)
        name += std::to_string(same + 1);
    row.GetNode().SetName(std::move(name));
}

Routine UIDepotItemsV2Panel::UpdateItems() {
    // The list goes back to its start only at the end of the frame, when the new rows are all
    // under the content node.
    co_await EndOfFrame{};
    Scroll->SetOffset(0);
}

void UIDepotItemsV2Panel::OnButton(UIItemV2& row) {
    // A tap on a row without an enabled item changes nothing, and the earlier selection stays.
    if (!row.Item() || !row.Item()->Enabled)
        return;
    ResetSelection();
    row.SetSelected(true);
    SoundManager::Instance().Click();
    OnItemSelected(row.Item());
}

void UIDepotItemsV2Panel::ResetSelection() {
    for (UIItemV2* row : _uiItems)
        row->SetSelected(false);
}

ItemPtr UIDepotItemsV2Panel::GetSelectedItem() const {
    const auto selected = std::ranges::find_if(_uiItems, [](const UIItemV2* row) { return row->Selected(); });
    return selected != _uiItems.end() ? (*selected)->Item() : nullptr;
}

void UIDepotItemsV2Panel::Select(UIItemV2& row) {
    row.SetSelected(true);
    OnItemSelected(row.Item());
}

void UIDepotItemsV2Panel::SelectItem(const ItemPtr& item) {
    if (!item)
        return;
    const auto match = std::ranges::find_if(_uiItems, [&](const UIItemV2* row) {
        const ItemPtr& own = row->Item();
        if (!own)
            return false;
        // Items for sale share the id NewId, so among them the DataId decides. For other ids, the
        // kind test below also finds the row an owned item was folded into.
        if (own->Id == item->Id)
            return own->Id != Item::NewId || own->DataId == item->DataId;
        return SameKind(*own, *item);
    });
    if (match != _uiItems.end())
        Select(**match);
}

void UIDepotItemsV2Panel::SelectCheckedItem() {
    if (!_checkedItem)
        return;
    const auto match = std::ranges::find_if(_uiItems, [&](const UIItemV2* row) {
        const ItemPtr& own = row->Item();
        // The checked item may be folded into another item's row, so a row of the same kind will
        // do.
        return own && (own->Id == _checkedItem->Id || SameKind(*own, *_checkedItem));
    });
    if (match != _uiItems.end())
        Select(**match);
}

UIItemV2* UIDepotItemsV2Panel::GetTutorialItem(int index) const {
    return index >= 0 && index < std::ssize(_uiItems) ? _uiItems[index] : nullptr;
}

void UIDepotItemsV2Panel::ReInit() {
    UIScreen::ReInit();
    _checkedItem = nullptr;
    for (UIItemV2* row : _uiItems) {
        row->ReInit();
        // Hidden in the pool; its place comes from the list's layout when it is taken again.
        row->GetNode().SetParent(*_parent, false);
    }
    // Only the list of rows in use is emptied; the pool still holds every row for the next
    // SetItems.
    _uiItems.clear();
}

} // namespace cinderline
