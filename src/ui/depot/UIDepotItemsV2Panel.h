#pragma once

#include "data/Item.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

class ScrollView;
class UIItemV2;

/// The depot's scrolling list of what can go into the selected place: owned items first, stacked when alike, then
/// what is for sale. The rows come from a pool that never shrinks.
class UIDepotItemsV2Panel final : public UIScreen {
public:
    /// A row's template; its root holds a `UIItemV2`.
    TemplateRef ItemPrefab;
    Handle<ScrollView> Scroll;
    /// Shown while the list runs on out of sight before its first visible row, or after its last; may be absent.
    Handle<Node> MoreBefore;
    Handle<Node> MoreAfter;
    /// A row was selected, by a tap or by a select call.
    Event<const ItemPtr&> OnItemSelected;

    /// The entry that is in the selected place now, or null.
    const ItemPtr& CheckedItem() const { return _checkedItem; }

    /// Makes the pool; once, before anything else.
    void Initialize();
    /// Sorts the list in place and writes its items' `FakeCount` (and, for an empty place, `Used`).
    void SetItems(int playerLevel, std::vector<ItemPtr>& items, int checkedId);
    void ResetSelection();
    ItemPtr GetSelectedItem() const;
    /// Selects the first matching row and reports it; nothing happens without one.
    void SelectItem(const ItemPtr& item);
    void SelectCheckedItem();
    /// The row at that place in the list, or null.
    UIItemV2* GetTutorialItem(int index) const;
    /// Every row back to the pool.
    void ReInit() override;

    /// The list's order: negative puts `i1` first.
    static int SortItem(const ItemPtr& i1, const ItemPtr& i2);
    /// The pool's size, shown or not.
    int PoolSize() const { return static_cast<int>(_pool.size()); }
    const std::vector<UIItemV2*>& Rows() const { return _uiItems; }

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    static constexpr int InitialPoolSize = 15;

    UIItemV2& Add();
    UIItemV2& Get();
    void OnButton(UIItemV2& row);
    void Select(UIItemV2& row);
    /// Names the row for whoever looks for it: "Own" or "Shop" and the record's name.
    static void NameRow(UIItemV2& row, const std::vector<UIItemV2*>& before);
    Routine UpdateItems();

    std::vector<UIItemV2*> _uiItems;
    std::vector<UIItemV2*> _pool;
    ItemPtr _checkedItem;
    Node* _parent = nullptr;
};

} // namespace cinderline
