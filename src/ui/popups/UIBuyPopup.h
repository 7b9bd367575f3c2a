#pragma once

#include "data/Item.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/UIDialogPopup.h"

namespace cinderline {

class UIItemV2;
class UIStoreItem;
struct StoreData;

/// Asks before a catalogue item or a store pack is bought.
class UIBuyPopup final : public UIDialogPopup {
public:
    Handle<UIItemV2> Item;
    /// A hard-currency pack is shown in the one, a soft-currency or fuel pack in the other.
    Handle<UIStoreItem> HardItem;
    Handle<UIStoreItem> SoftItem;
    Handle<Image> Lock;
    Handle<Text> LockText;
    /// What a pack is, and for one priced in real money how it is paid; shown for packs only.
    Handle<Text> PackNote;
    /// A catalogue item's own description; hidden for packs.
    Handle<Text> About;

    void Show(int playerLevel, const ItemPtr& item);

    void Describe(Fields& fields) override;

private:
    void ShowCatalogueItem(int playerLevel, const ItemPtr& item);
    void ShowPack(int playerLevel, const StoreData& pack);
    void SetLocked(bool locked, const std::string& text);
};

} // namespace cinderline
